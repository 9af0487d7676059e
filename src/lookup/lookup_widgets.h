// The window's controls that the lookup views work on, as real widgets without the
// window (offscreen), with the dictionary handles, the lookup state and the views over
// them: for what looks words up without showing the window (the lookup tests, the
// benchmarks, the fuzzers, a console tool).
#pragma once

#include "lists/list_columns.h"
#include "lists/list_view.h"
#include "lists/redraw_lock.h"
#include "lookup/lookup_state.h"
#include "lookup/lookup_views.h"
#include "store/dictionary_handles.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kelamor {

struct LookupWidgets {
    RedrawLock lock;
    QLineEdit txtAranacak;
    QLineEdit txtSay{QStringLiteral("20")};
    QCheckBox chkAra;
    QLineEdit Text1;
    QPlainTextEdit txtAnlam;
    ListView ListView1{headwordListColumns(), lock};
    ListView ListView2{entryListColumns(), lock};
    DictionaryHandles handles;
    LookupState state;
    LookupViews views{
        handles, state,
        LookupControls{txtAranacak, txtSay, chkAra, Text1, txtAnlam, ListView1, ListView2}};
};

}  // namespace kelamor
