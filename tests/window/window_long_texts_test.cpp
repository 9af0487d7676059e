// The real window on long texts, meanings of many lines and long lists: what it paints
// and how its scroll bars behave.
#include "window_fixture.h"

namespace kelamor::testing {
namespace {

// A sentence, long words and a web address, each in the meaning of a word of its own,
// and a headword longer than Qt's default limit of a text box.
const QString kLongWord =
    u"Muvaffakiyetsizleştiricileştiriveremeyebileceklerimizdenmişsinizcesine"_s;
const QString kHugeWord = QString(5'000, u'ş');
const QString kWebAddress =
    u"https://sozluk.example.org/ara/kelime?soz=muvaffakiyetsizlestiricilestiriveremeyebilecek"
    "lerimizdenmissinizcesine&tur=birlesik"_s;
const QString kLongHeadword = u"y"_s + QString(40'000, u'a');

const QString kMeanings[] = {
    u"uzun bir cümle: sözler satır sonunda bir alttaki satıra geçer, hiçbiri kesilmez"_s,
    u"bir sözün en uzunu "_s + kLongWord + u" diye yazılır"_s,
    kHugeWord,
    u"adresi "_s + kWebAddress + u" olan sayfa"_s,
};

class WindowOnLongTexts : public Window {
  protected:
    WindowOnLongTexts() {
        QString data;
        const QString words[] = {u"bir"_s, u"iki"_s, u"üç"_s, u"dört"_s};
        for (int i = 0; i < 4; ++i) {
            const QString id = QString::number(i + 1);
            data += wordRow(words[i], id, u"0"_s) + simpleSense(id, u"0"_s, 1, {}, kMeanings[i]);
        }
        data += wordRow(kLongHeadword, u"9"_s, u"0"_s);
        fixture = FixtureDictionary::withData(data);
    }

    // No line that the box has laid out is wider than the part of the box that shows it.
    void expectLinesFitTheBox(const std::string& what) {
        auto& box = control<QPlainTextEdit>("txtAnlam");
        const qreal width = box.viewport()->width();
        QTextDocument& document = *box.document();
        int lines = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // Lays out a block that the box has not shown yet, at the box's width.
            document.documentLayout()->blockBoundingRect(block);
            const QTextLayout& layout = *block.layout();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                EXPECT_LE(line.x() + line.naturalTextWidth(), width)
                    << what << ": line " << i << " of block " << block.blockNumber();
                ++lines;
            }
        }
        EXPECT_GT(lines, 0) << what;
    }
};

TEST_F(WindowOnLongTexts, TheMeaningBoxWrapsEveryLineWithinItsWidth) {
    const QString words[] = {u"bir"_s, u"iki"_s, u"üç"_s, u"dört"_s};
    for (const bool allEntries : {false, true}) {
        if (allEntries) {
            clickIndicator(check("chkAra"));
        }
        for (int i = 0; i < 4; ++i) {
            const std::string what =
                words[i].toStdString() + (allEntries ? ", all-entries mode" : "");
            edit("txtAranacak").setText(words[i]);
            pressEnter();
            EXPECT_EQ(meaning(), words[i] + u" :\n  \n  1 )  "_s + kMeanings[i] + u"\n"_s) << what;
            expectLinesFitTheBox(what);
        }
    }
}

TEST_F(WindowOnLongTexts, TheTextBoxesTakeTextsOfAnyLength) {
    // A search text pasted into the box.
    QLineEdit& search = edit("txtAranacak");
    QApplication::clipboard()->setText(kLongHeadword);
    QTest::keyClick(&search, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(search.text().size(), kLongHeadword.size());
    pressEnter();
    ASSERT_EQ(list("ListView1").rowCount(), 1);
    EXPECT_EQ(list("ListView1").rowText(1), kLongHeadword);
    // The headword copied into Text1 by the all-entries mode lands on its entry.
    clickIndicator(check("chkAra"));
    EXPECT_EQ(edit("Text1").text(), kLongHeadword);
    EXPECT_EQ(window->lookupState().currentEntryNumber, u"0"_s);
    // A double click puts the whole headword into the search box.
    search.clear();
    const QPoint at =
        list("ListView1")
            .viewport()
            ->mapTo(window.get(),
                    list("ListView1").visualRect(list("ListView1").model()->index(0, 0)).center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(search.text(), kLongHeadword);
    // The headword limit takes a long text too.
    QLineEdit& limit = edit("txtSay");
    limit.setFocus();
    limit.selectAll();
    QApplication::clipboard()->setText(QString(40'000, u'0') + u"1"_s);
    QTest::keyClick(&limit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(limit.text().size(), 40'001);
}

// Meanings of a few lines and of more lines than the box shows.
class WindowOnMeaningsOfManyLines : public Window {
  protected:
    WindowOnMeaningsOfManyLines() {
        QString data;
        for (int i = 0; i < 5; ++i) {
            const QString id = QString::number(i + 1);
            data += wordRow(kWords[i], id, u"0"_s);
            for (int sense = 1; sense <= kSenses[i]; ++sense) {
                data += simpleSense(id, u"0"_s, sense, {}, kWords[i] + u" anlamı"_s);
            }
        }
        fixture = FixtureDictionary::withData(data);
    }

    QScrollBar& meaningScrollBar() {
        return *control<QPlainTextEdit>("txtAnlam").verticalScrollBar();
    }

    static constexpr int kSenses[] = {1, 40, 40, 60, 2};
    const QString kWords[5] = {u"az"_s, u"çok"_s, u"dolu"_s, u"taşkın"_s, u"iki"_s};
};

// Counts the paint events that one widget receives.
class PaintEvents : public QObject {
  public:
    explicit PaintEvents(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~PaintEvents() override { widget_.removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

  private:
    QWidget& widget_;
};

TEST_F(WindowOnMeaningsOfManyLines, TheMeaningsScrollBarRepaintsWhenItsLookChangesAndOnlyThen) {
    // "az" and "iki" fit the box; "çok" and "dolu" have as many lines, "taşkın" more.
    const bool looksDifferent[] = {false, true, false, true, true};
    for (int i = 0; i < 5; ++i) {
        const std::string word = kWords[i].toStdString();
        edit("txtAranacak").setText(kWords[i]);
        shownPicture();
        int framePaints = 0;
        {
            const PaintEvents paints(meaningScrollBar());
            pressEnter();
            shownPicture();
            framePaints = paints.count;
        }
        expectFullyPainted(word.c_str());
        EXPECT_EQ(meaningScrollBar().maximum() > 0, kSenses[i] > 10) << word;
        EXPECT_EQ(framePaints > 0, looksDifferent[i]) << word;
    }
}

TEST_F(WindowOnMeaningsOfManyLines, ThePageAreaOfTheMeaningsScrollBarPagesAsQtsOwnDoes) {
    auto& box = control<QPlainTextEdit>("txtAnlam");
    edit("txtAranacak").setText(u"taşkın"_s);
    pressEnter();
    // A box of the same size, font and text with the scroll bar Qt gives it.
    QPlainTextEdit plain;
    plain.setFont(box.font());
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plain.setWordWrapMode(box.wordWrapMode());
    plain.resize(box.size());
    plain.setPlainText(box.toPlainText());
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    for (int page = 1; page <= 3; ++page) {
        for (QPlainTextEdit* edit : {&box, &plain}) {
            QScrollBar& bar = *edit->verticalScrollBar();
            QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() - 20));
        }
        EXPECT_EQ(box.verticalScrollBar()->value(), plain.verticalScrollBar()->value()) << page;
        // The line at the top of each box.
        EXPECT_EQ(box.cursorForPosition({}).blockNumber(),
                  plain.cursorForPosition({}).blockNumber())
            << page;
    }
    EXPECT_GT(box.verticalScrollBar()->value(), 0);
}

// More headwords than the list shows.
class WindowOnALongList : public Window {
  protected:
    WindowOnALongList() {
        QString data;
        for (int i = 1; i <= 60; ++i) {
            const QString id = QString::number(i);
            data += wordRow(u"kelime %1"_s.arg(i, 2, 10, QChar(u'0')), id, u"0"_s) +
                    simpleSense(id, u"0"_s, 1, {}, u"anlam"_s);
        }
        fixture = FixtureDictionary::withData(data);
    }
};

TEST_F(WindowOnALongList, ARefilledListShowsItsSelectedFirstRowAtTheTop) {
    ListView& headwords = list("ListView1");
    edit("txtSay").setText(u"60"_s);
    edit("txtAranacak").setText(u"kelime"_s);
    pressEnter();
    ASSERT_EQ(headwords.rowCount(), 60);
    for (const char* lookup : {"Enter", "the button"}) {
        headwords.verticalScrollBar()->setValue(headwords.verticalScrollBar()->maximum());
        shownPicture();
        ASSERT_GT(headwords.indexAt({}).row(), 0);
        if (std::string(lookup) == "Enter") {
            pressEnter();
        } else {
            QTest::mouseClick(&control<QPushButton>("lblAra2"), Qt::LeftButton);
        }
        expectFullyPainted(lookup);
        EXPECT_EQ(headwords.indexAt({}).row(), 0) << lookup;
        EXPECT_EQ(headwords.selectedRow(), 1) << lookup;
        EXPECT_TRUE(headwords.selectionModel()->isRowSelected(0, {})) << lookup;
    }
}

}  // namespace
}  // namespace kelamor::testing
