// The real program started for the frame timer: a copy of it in a folder of its own
// beside the dictionary (the first place it looks), on the xcb platform, with the line
// it logs for each lookup read back from its standard error.
#pragma once

#include "measure/descriptor.h"

#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

namespace kelamor::bench {

// The folder with the copy and the dictionary; one for all the runs on a dictionary.
class ProgramCopy {
  public:
    ProgramCopy(const QString& program, const QString& dictionary);
    QString path() const { return dir_.filePath(QStringLiteral("kelamor")); }

  private:
    QTemporaryDir dir_;
};

class ProgramRun {
  public:
    // Starts the copy; fails (StepFailed) when it cannot.
    explicit ProgramRun(const ProgramCopy& copy);
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;
    ~ProgramRun();

    // The lookups it has logged so far.
    int lookups();
    // The CPU time of its main thread so far, in milliseconds.
    double mainThreadCpuMs() const;

  private:
    pid_t pid_ = -1;
    measure::Descriptor errors_;
    int lookups_ = 0;
    QByteArray pending_;
};

}  // namespace kelamor::bench
