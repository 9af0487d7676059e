// The dictd launcher: the configuration, a free port, the start and the wait until the
// server answers.
#include "dictd_server.h"

#include "platform/steps.h"

#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>

namespace kelamor::measure {

namespace {

using namespace Qt::StringLiterals;

constexpr int kAttempts = 5;
constexpr int kReadyChecks = 100;
constexpr int kCheckMs = 100;

quint16 freePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

bool answers(int port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    return socket.waitForConnected(kCheckMs);
}

// A DICT configuration string: quoted, the quote and the backslash escaped.
QString configString(const QString& text) {
    QString escaped = text;
    escaped.replace(u"\\"_s, u"\\\\"_s).replace(u"\""_s, u"\\\""_s);
    return u"\""_s + escaped + u"\""_s;
}

}  // namespace

QString DictdServer::program() {
    const QString onPath = QStandardPaths::findExecutable(u"dictd"_s);
    return !onPath.isEmpty()
               ? onPath
               : QStandardPaths::findExecutable(u"dictd"_s, {u"/usr/sbin"_s, u"/usr/local/sbin"_s});
}

DictdServer::DictdServer(const std::vector<DictdDatabase>& databases) {
    const QString dictd = program();
    if (dictd.isEmpty()) {
        fail("dictd is not installed");
    }
    if (!dir_.isValid()) {
        fail("cannot make a temporary folder for dictd's configuration");
    }
    // dictd reads its configuration after giving up root's rights.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther);
    QFile config(dir_.filePath(u"dictd.conf"_s));
    if (!config.open(QIODevice::WriteOnly)) {
        fail("cannot write dictd's configuration: " + config.errorString().toStdString());
    }
    {
        QTextStream out(&config);
        // One connection carries every lookup: no cap on its queries or its time.
        out << "global {\n    listen_to 127.0.0.1\n    limit_queries 0\n"
               "    limit_time 3600\n}\naccess {\n    allow 127.0.0.1\n}\n";
        for (const DictdDatabase& database : databases) {
            out << "database " << database.name << " {\n    data " << configString(database.data)
                << "\n    index " << configString(database.index) << "\n}\n";
        }
    }
    config.close();
    QString problem;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (run(dictd, problem)) {
            return;
        }
    }
    fail(problem.toStdString());
}

DictdServer::~DictdServer() {
    stop();
}

bool DictdServer::run(const QString& program, QString& problem) {
    // A port free a moment ago may be taken before the server binds it: then another.
    port_ = freePort();
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // The server logs only its connections' ends: a log line for each word looked up
    // would be a cost of the client, not of the server.
    process_.start(program, {u"--config"_s, dir_.filePath(u"dictd.conf"_s), u"--listen-to"_s,
                             u"127.0.0.1"_s, u"--port"_s, QString::number(port_), u"--pid-file"_s,
                             dir_.filePath(u"dictd.pid"_s), u"--locale"_s, u"C.UTF-8"_s, u"-d"_s,
                             u"nodetach"_s, u"--log"_s, u"stats"_s});
    if (!process_.waitForStarted(5000)) {
        problem = u"dictd did not start: "_s + process_.errorString();
        return false;
    }
    for (int check = 0; check < kReadyChecks; ++check) {
        if (process_.state() != QProcess::Running) {
            break;
        }
        if (answers(port_)) {
            return true;
        }
        process_.waitForFinished(kCheckMs);
    }
    problem = u"dictd did not answer on 127.0.0.1:"_s + QString::number(port_) + u": "_s +
              QString::fromUtf8(process_.readAll());
    stop();
    return false;
}

void DictdServer::stop() {
    if (process_.state() == QProcess::NotRunning) {
        return;
    }
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

}  // namespace kelamor::measure
