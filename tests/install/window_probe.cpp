// A test-only probe that the install tests load into the installed kelamor with
// LD_PRELOAD, so that the program the package installs runs unchanged and carries no
// hook of its own. Once the event loop runs, the probe finds what a user would see: a
// start-up message box, whose text it records and which it closes, or the window, into
// whose search box it types $KELAMOR_PROBE_WORD and presses Enter as key events, then
// records the headword list and the meaning box and closes the window. What it saw goes
// to $KELAMOR_PROBE_OUTPUT as JSON.
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

using namespace Qt::StringLiterals;

constexpr int kPollMs = 20;
constexpr qint64 kGiveUpMs = 20'000;

void writeReport(QJsonObject report) {
    report[u"desktopFileName"] = QGuiApplication::desktopFileName();
    report[u"applicationVersion"] = QCoreApplication::applicationVersion();
    QFile file(qEnvironmentVariable("KELAMOR_PROBE_OUTPUT"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QJsonDocument(report).toJson());
    }
}

void sendKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

// Types the word and presses Enter in the search box, then reads the views.
QJsonObject lookUp(QWidget* window) {
    auto* search = window->findChild<QLineEdit*>(QStringLiteral("txtAranacak"));
    auto* meaning = window->findChild<QPlainTextEdit*>(QStringLiteral("txtAnlam"));
    auto* headwords = window->findChild<QAbstractItemView*>(QStringLiteral("ListView1"));
    if (search == nullptr || meaning == nullptr || headwords == nullptr) {
        return {{u"problem"_s, u"the window's controls were not found"_s}};
    }
    search->setFocus();
    for (const QChar c : qEnvironmentVariable("KELAMOR_PROBE_WORD")) {
        sendKey(search, c.toUpper().unicode(), QString(c));
    }
    sendKey(search, Qt::Key_Return, QStringLiteral("\r"));

    QJsonArray listed;
    const QAbstractItemModel* model = headwords->model();
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
        listed.append(model->index(row, 0).data().toString());
    }
    return {{u"windowTitle"_s, window->windowTitle()},
            {u"headwords"_s, listed},
            {u"meaning"_s, meaning->toPlainText()}};
}

// One look at the top-level widgets; true once the probe has done its work.
bool probeOnce() {
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (!widget->isVisible()) {
            continue;
        }
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            writeReport({{u"message"_s, box->text()}});
            box->done(QMessageBox::Ok);
            return true;
        }
        if (widget->objectName() == u"frmAra") {
            writeReport(lookUp(widget));
            widget->close();
            return true;
        }
    }
    return false;
}

void poll(QElapsedTimer waited) {
    if (probeOnce()) {
        return;
    }
    if (waited.hasExpired(kGiveUpMs)) {
        writeReport({{u"problem"_s, u"neither the window nor a message appeared"_s}});
        QCoreApplication::exit(3);
        return;
    }
    QTimer::singleShot(kPollMs, QCoreApplication::instance(), [waited] { poll(waited); });
}

// Runs in the application's constructor; the first look waits for the event loop,
// which is the window's exec() or the message box's own.
void startProbe() {
    if (qEnvironmentVariableIsEmpty("KELAMOR_PROBE_OUTPUT")) {
        return;
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            QElapsedTimer waited;
            waited.start();
            poll(waited);
        },
        Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
