// A dictd server of its own: on a free port of 127.0.0.1, from a configuration in a
// temporary folder, in the foreground of a child process that ends with this object. A
// dictd system service is never started, stopped or read.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

#include <vector>

namespace kelamor::measure {

struct DictdDatabase {
    QString name;
    QString data;   // the .dict or .dict.dz file
    QString index;  // the .index file
};

class DictdServer {
  public:
    // The dictd program, or an empty text when it is not installed.
    static QString program();

    // Starts the server on the databases; fails (StepFailed) with the reason when it
    // cannot be started or does not answer.
    explicit DictdServer(const std::vector<DictdDatabase>& databases);
    DictdServer(const DictdServer&) = delete;
    DictdServer& operator=(const DictdServer&) = delete;
    ~DictdServer();

    int port() const { return port_; }
    // The server's process: each connection is a child process of it.
    pid_t pid() const { return static_cast<pid_t>(process_.processId()); }

  private:
    bool run(const QString& program, QString& problem);
    void stop();

    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};

}  // namespace kelamor::measure
