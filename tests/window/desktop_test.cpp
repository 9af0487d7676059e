// One window for the desktop, with a real session bus of the test's own and the real
// program as the other process: a word handed over to the running window, no bus, a
// window that holds the name but no longer answers, the selection and the clipboard set
// by xclip on an X server without a screen, and the meaning box's middle click.
#include "shown_window.h"
#include "support/controls.h"
#include "support/fixture_dictionary.h"
#include "support/fixture_sql.h"
#include "window/desktop_request.h"
#include "window/desktop_service.h"
#include "window/frm_ara.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace kelamor::testing {
namespace {

using namespace Qt::StringLiterals;

constexpr int kWaitMs = 20000;

// A daemon of the test's own that prints the one line it is asked for (its address or
// its display) and runs until the object goes.
class Daemon {
  public:
    Daemon(const QString& program, const QStringList& arguments) {
        process_.start(program, arguments);
        const QDeadlineTimer deadline(kWaitMs);
        while (!process_.canReadLine() && !deadline.hasExpired() &&
               process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        }
        line_ = QString::fromUtf8(process_.readLine()).trimmed();
    }
    Daemon(const Daemon&) = delete;
    Daemon& operator=(const Daemon&) = delete;
    ~Daemon() {
        process_.kill();
        process_.waitForFinished(kWaitMs);
    }
    const QString& line() const { return line_; }

  private:
    QProcess process_;
    QString line_;
};

Daemon sessionBus() {
    return {u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address"_s}};
}

// The program as the user starts it, offscreen unless a display is given, telling on
// its standard error what each request showed.
class Viewer {
  public:
    Viewer(const QStringList& arguments, const QString& busAddress, const QString& display = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, busAddress);
        environment.insert(u"QT_LOGGING_RULES"_s, u"kelamor.desktop.debug=true"_s);
        environment.insert(u"XDG_STATE_HOME"_s, home_.path());
        environment.insert(u"XDG_DATA_HOME"_s, home_.path());
        if (display.isEmpty()) {
            environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        } else {
            environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
            environment.insert(u"DISPLAY"_s, display);
        }
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(KELAMOR_VIEWER), arguments);
    }
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;
    ~Viewer() {
        process_.kill();
        process_.waitForFinished(kWaitMs);
    }

    // Waits for the program to end, keeping this process's events going, since the
    // window it talks to may be this process's own.
    bool finished() {
        const QDeadlineTimer deadline(kWaitMs);
        while (process_.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QTest::qWait(10);
        }
        return process_.state() == QProcess::NotRunning &&
               process_.exitStatus() == QProcess::NormalExit;
    }
    int exitCode() const { return process_.exitCode(); }

    // The first line the window wrote of a request it answered, empty if none came.
    QString answer() {
        const QDeadlineTimer deadline(kWaitMs);
        while (!deadline.hasExpired()) {
            errors_ += process_.readAllStandardError();
            const qsizetype at = errors_.indexOf("asked for");
            if (at >= 0 && errors_.indexOf('\n', at) >= 0) {
                return QString::fromUtf8(errors_.mid(at, errors_.indexOf('\n', at) - at));
            }
            if (process_.state() == QProcess::NotRunning) {
                break;
            }
            process_.waitForReadyRead(100);
        }
        return {};
    }

  private:
    QTemporaryDir home_;
    QProcess process_;
    QByteArray errors_;
};

// kitap and kalem, with a meaning that names a form of the other.
QString desktopFixture() {
    return wordRow(u"kalem"_s, u"1"_s, u"0"_s) + wordRow(u"kitap"_s, u"2"_s, u"0"_s) +
           simpleSense(u"1"_s, u"0"_s, 1, u"isim"_s, u"yazı yazılan araç"_s) +
           simpleSense(u"2"_s, u"0"_s, 1, u"isim"_s,
                       u"sayfaları bir arada tutulan yazı; öğrenci kalemi ile taşır"_s);
}

class DesktopWindow : public ::testing::Test {
  protected:
    void SetUp() override { openShownWindow(window, fixture.path(), Activation::DontWait); }
    QLineEdit& search() { return control<QLineEdit>(*window, "txtAranacak"); }
    QPlainTextEdit& meaningBox() { return control<QPlainTextEdit>(*window, "txtAnlam"); }

    FixtureDictionary fixture = FixtureDictionary::withData(desktopFixture());
    std::unique_ptr<frmAra> window;
};

TEST_F(DesktopWindow, TheSecondProgramHandsTheWordOverAndEndsAndTheWindowShowsItsRoot) {
    const Daemon bus = sessionBus();
    ASSERT_FALSE(bus.line().isEmpty());
    DesktopService service(bus.line());
    ASSERT_EQ(service.claim(), DesktopService::Claim::Claimed);
    QObject::connect(&service, &DesktopService::requested, window.get(),
                     [this](const DesktopRequest& asked) { window->answerRequest(asked); });

    Viewer second({u"kitaplarımızdan"_s}, bus.line());
    ASSERT_TRUE(second.finished());
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(search().text(), u"kitap"_s);

    // A headword is shown as it is; a bare start only brings the window up.
    Viewer third({u"kalem"_s}, bus.line());
    ASSERT_TRUE(third.finished());
    EXPECT_EQ(search().text(), u"kalem"_s);
    Viewer fourth({}, bus.line());
    ASSERT_TRUE(fourth.finished());
    EXPECT_EQ(fourth.exitCode(), 0);
    EXPECT_EQ(search().text(), u"kalem"_s);
    // A caller on the bus that asks for what the program does not offer is told so,
    // and the window goes on.
    QDBusConnection caller = QDBusConnection::connectToBus(bus.line(), u"caller"_s);
    const auto ask = [&](const QString& action, const QVariantList& parameter) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            DesktopService::serviceName(), DesktopService::objectPath(),
            u"org.freedesktop.Application"_s, u"ActivateAction"_s);
        call << action << QVariant::fromValue(parameter) << QVariantMap();
        QDBusPendingCall pending = caller.asyncCall(call, kWaitMs);
        const QDeadlineTimer deadline(kWaitMs);
        while (!pending.isFinished() && !deadline.hasExpired()) {
            QTest::qWait(10);
        }
        return pending.reply();
    };
    EXPECT_EQ(ask(u"nope"_s, {}).errorName(), u"org.freedesktop.DBus.Error.NotSupported"_s);
    EXPECT_EQ(ask(u"lookup"_s, {QVariant::fromValue(QDBusVariant(42))}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(ask(u"lookup"_s, {QVariant::fromValue(QDBusVariant(u"kitap"_s))}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(search().text(), u"kitap"_s);
    QDBusConnection::disconnectFromBus(u"caller"_s);
}

TEST_F(DesktopWindow, AMiddleClickLooksTheWordUpAndADoubleClickStillSelectsIt) {
    window->lookUpWord(u"kitap"_s);
    const QString meaning = meaningBox().toPlainText();
    QTextCursor found = meaningBox().document()->find(u"kalemi"_s);
    ASSERT_FALSE(found.isNull());
    found.setPosition(found.selectionStart() + 2);
    const QPoint onWord = meaningBox().cursorRect(found).center();

    QTest::mouseDClick(meaningBox().viewport(), Qt::LeftButton, {}, onWord);
    EXPECT_EQ(meaningBox().textCursor().selectedText(), u"kalemi"_s);
    EXPECT_EQ(search().text(), u"kitap"_s);

    QTest::mouseClick(meaningBox().viewport(), Qt::MiddleButton, {}, onWord);
    EXPECT_EQ(search().text(), u"kalem"_s) << "through the root finder";
    EXPECT_NE(meaningBox().toPlainText(), meaning) << "kalem's meaning, nothing pasted";
}

TEST(DesktopService, AProgramWithoutABusIsAWindowOfItsOwn) {
    Viewer alone({u"kitaplarımızdan"_s}, u"unix:path=/nonexistent/bus"_s);
    EXPECT_EQ(alone.answer(), u"asked for \"kitaplarımızdan\", shows \"kitap\""_s);
}

TEST(DesktopService, AWindowThatNoLongerAnswersIsLeftAloneAndTheNextProgramShowsTheWord) {
    const Daemon bus = sessionBus();
    // 1. A window that is closing has given up its name: the next one claims it.
    {
        DesktopService closing(bus.line());
        ASSERT_EQ(closing.claim(), DesktopService::Claim::Claimed);
        closing.withdraw();
        DesktopService next(bus.line());
        EXPECT_EQ(next.claim(), DesktopService::Claim::Claimed);
    }
    // 2. A name still held by a program whose window is gone: the call fails, and the
    // program started shows the word itself.
    QDBusConnection holder = QDBusConnection::connectToBus(bus.line(), u"holder"_s);
    ASSERT_TRUE(holder.interface()->registerService(DesktopService::serviceName()).isValid());
    Viewer started({u"kitaplarımızdan"_s}, bus.line());
    EXPECT_EQ(started.answer(), u"asked for \"kitaplarımızdan\", shows \"kitap\""_s);
    QDBusConnection::disconnectFromBus(u"holder"_s);
}

TEST(SelectedWord, IsTheFirstWordWithoutThePunctuationAroundIt) {
    const struct {
        QString text;
        QString word;
    } rows[] = {
        {u"kitap"_s, u"kitap"_s},
        {u"  Kitaplarımızdan söz etti.\n"_s, u"Kitaplarımızdan"_s},
        {u"«kitap,» dedi"_s, u"kitap"_s},
        {u"(İstanbul'da)"_s, u"İstanbul'da"_s},
        {u"alt-üst oldu"_s, u"alt-üst"_s},
        {u"kitap' - kalem"_s, u"kitap"_s},
        {u"... !? —"_s, QString()},
        {QString(), QString()},
        {QString(100000, u'.') + u"kalem"_s, u"kalem"_s},
        {QString(1000, u'a'), QString(kLongestSelectedWord, u'a')},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(firstWordOf(row.text), row.word) << row.text.left(40).toStdString();
    }
}

// The sample dictionary beside the program has kitap; xclip owns the selection as long
// as it runs.
TEST(SelectedWord, TheProgramLooksUpTheSelectionAndTheClipboardOfAnX11Desktop) {
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty() ||
        QStandardPaths::findExecutable(u"xclip"_s).isEmpty()) {
        GTEST_SKIP() << "needs Xvfb and xclip";
    }
    // A display far from the usual numbers, which other programs on the machine may
    // take for theirs; the next one when it is in use.
    std::unique_ptr<Daemon> display;
    for (qint64 number = 300 + QCoreApplication::applicationPid() % 400;
         !display || display->line().isEmpty(); ++number) {
        display = std::make_unique<Daemon>(
            u"Xvfb"_s,
            QStringList{u":%1"_s.arg(number), u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s});
        ASSERT_LT(number, 1000) << "no free display";
    }
    const QString name = u':' + display->line();
    const QString noBus = u"unix:path=/nonexistent/bus"_s;
    {
        Viewer nothing({u"--selection"_s}, noBus, name);
        EXPECT_EQ(nothing.answer(), u"asked for \"\", shows \"\""_s) << "nothing selected";
    }
    const struct {
        QString selection;  // xclip's name of it
        QString text;
        QString option;
        QString answer;
    } rows[] = {
        {u"primary"_s, u"  Kitaplarımızdan söz etti.\n"_s, u"--selection"_s,
         u"asked for \"Kitaplarımızdan\", shows \"kitap\""_s},
        {u"primary"_s, u"«kitap,»"_s, u"--selection"_s, u"asked for \"kitap\", shows \"kitap\""_s},
        {u"primary"_s, u"!?."_s, u"--selection"_s, u"asked for \"\", shows \"\""_s},
        {u"clipboard"_s, u"kitaplar!"_s, u"--clipboard"_s,
         u"asked for \"kitaplar\", shows \"kitap\""_s},
    };
    for (const auto& row : rows) {
        QTemporaryDir folder;
        const QString textFile = folder.filePath(u"selected.txt"_s);
        QFile file(textFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(row.text.toUtf8());
        file.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, name);
        // xclip owns the selection once it has read its input; one that has not within
        // a few seconds (a loaded machine) is started again.
        QProcess owner;
        owner.setProcessEnvironment(environment);
        QProcess check;
        check.setProcessEnvironment(environment);
        QString held;
        for (int attempt = 0; attempt < 5 && held != row.text; ++attempt) {
            owner.kill();
            owner.waitForFinished(kWaitMs);
            owner.start(u"xclip"_s, {u"-quiet"_s, u"-selection"_s, row.selection, u"-t"_s,
                                     u"UTF8_STRING"_s, textFile});
            ASSERT_TRUE(owner.waitForStarted(kWaitMs));
            const QDeadlineTimer deadline(4000);
            while (held != row.text && !deadline.hasExpired()) {
                check.start(u"xclip"_s,
                            {u"-o"_s, u"-selection"_s, row.selection, u"-t"_s, u"UTF8_STRING"_s});
                check.waitForFinished(kWaitMs);
                held = QString::fromUtf8(check.readAllStandardOutput());
                QTest::qWait(20);
            }
        }
        ASSERT_EQ(held, row.text) << "xclip holds the selection: "
                                  << check.readAllStandardError().toStdString();
        Viewer viewer({row.option}, noBus, name);
        EXPECT_EQ(viewer.answer(), row.answer) << row.text.toStdString();
        owner.kill();
        owner.waitForFinished(kWaitMs);
    }
}

}  // namespace
}  // namespace kelamor::testing
