// The one window for the desktop: the running program answers the freedesktop
// application interface on the session bus under the application's id, and a program
// started while it runs hands its request over to it and ends.
#pragma once

#include "window/desktop_request.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace kelamor {

class DesktopService : public QObject {
    Q_OBJECT

  public:
    enum class Claim {
        Claimed,  // this program answers now
        Taken,    // another one holds the name: hand the request over to it
        NoBus,    // no session bus: a plain program of one window
    };

    // `busAddress` empty: the session bus.
    explicit DesktopService(QString busAddress = {});
    ~DesktopService() override;

    // Offers the interface and asks for the application's name on the bus.
    Claim claim();
    // Leaves the bus: a window that is closing takes no more requests, and the next
    // program started becomes the one window.
    void withdraw();

    // Asks the program that holds the name to answer `request`. False when it did not
    // answer (it was closing, or is hung): the caller then goes on alone.
    bool handOver(const DesktopRequest& request);

    // Answers `call` with an error in place of its reply.
    void refuse(const QDBusMessage& call, const QString& why);

    static QString serviceName();
    static QString objectPath();

  Q_SIGNALS:
    void requested(const DesktopRequest& request);

  private:
    QDBusConnection connection_;
    const bool ownConnection_;
    bool claimed_ = false;
};

// org.freedesktop.Application on the object of the application's path.
class ApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

  public:
    explicit ApplicationAdaptor(DesktopService& service);

  public Q_SLOTS:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    // `call`, which Qt passes and does not export, answers an unknown action with an error.
    void ActivateAction(const QString& name, const QVariantList& parameter,
                        const QVariantMap& platformData, const QDBusMessage& call);

  private:
    DesktopService& service_;
};

}  // namespace kelamor
