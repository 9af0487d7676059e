// The application interface on the session bus. The name is asked for without queueing:
// the first program to hold it is the one window, and a program that finds it held hands
// its request over with a bounded wait, so that a window that is closing, or hung, never
// leaves the caller waiting or the word unshown.
#include "window/desktop_service.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusVariant>

namespace kelamor {

namespace {

using namespace Qt::StringLiterals;

// How long a program started while a window runs waits for that window's answer.
constexpr int kHandOverTimeoutMs = 5000;

const QString kInterface = u"org.freedesktop.Application"_s;

QDBusConnection connectionTo(const QString& busAddress, const QString& name) {
    if (busAddress.isEmpty()) {
        return QDBusConnection::sessionBus();
    }
    return QDBusConnection::connectToBus(busAddress, name);
}

// A connection of its own for each service on a bus given by address, as each program
// has its own.
QString connectionNameOf(const void* service) {
    return u"kelamor-desktop-%1"_s.arg(reinterpret_cast<quintptr>(service));
}

}  // namespace

DesktopService::DesktopService(QString busAddress)
    : connection_(connectionTo(busAddress, connectionNameOf(this))),
      ownConnection_(!busAddress.isEmpty()) {}

DesktopService::~DesktopService() {
    withdraw();
    if (ownConnection_) {
        QDBusConnection::disconnectFromBus(connectionNameOf(this));
    }
}

QString DesktopService::serviceName() {
    return QStringLiteral(KELAMOR_APP_ID);
}

QString DesktopService::objectPath() {
    return u'/' + serviceName().replace(u'.', u'/');
}

DesktopService::Claim DesktopService::claim() {
    if (!connection_.isConnected() || connection_.interface() == nullptr) {
        return Claim::NoBus;
    }
    // 1. The object first, so that no call reaches the name before it can be answered.
    new ApplicationAdaptor(*this);  // owned by this object, as Qt's adaptors are
    if (!connection_.registerObject(objectPath(), this, QDBusConnection::ExportAdaptors)) {
        return Claim::NoBus;
    }
    // 2. The name, or who holds it.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        connection_.interface()->registerService(serviceName(),
                                                 QDBusConnectionInterface::DontQueueService,
                                                 QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        claimed_ = true;
        return Claim::Claimed;
    }
    connection_.unregisterObject(objectPath());
    return reply.isValid() ? Claim::Taken : Claim::NoBus;
}

void DesktopService::withdraw() {
    if (!claimed_) {
        return;
    }
    claimed_ = false;
    connection_.unregisterObject(objectPath());
    if (connection_.interface() != nullptr) {
        connection_.interface()->unregisterService(serviceName());
    }
}

bool DesktopService::handOver(const DesktopRequest& request) {
    QDBusMessage call;
    const QVariantMap platformData;
    switch (request.kind) {
        case DesktopRequest::Kind::Show:
            call = QDBusMessage::createMethodCall(serviceName(), objectPath(), kInterface,
                                                  u"Activate"_s);
            call << platformData;
            break;
        case DesktopRequest::Kind::LookUp:
        case DesktopRequest::Kind::LookUpSelection:
        case DesktopRequest::Kind::LookUpClipboard: {
            const QString action = request.kind == DesktopRequest::Kind::LookUp
                                       ? QString::fromUtf16(kLookUpAction)
                                   : request.kind == DesktopRequest::Kind::LookUpSelection
                                       ? QString::fromUtf16(kLookUpSelectionAction)
                                       : QString::fromUtf16(kLookUpClipboardAction);
            QVariantList parameter;
            if (request.kind == DesktopRequest::Kind::LookUp) {
                parameter << QVariant::fromValue(QDBusVariant(request.word));
            }
            call = QDBusMessage::createMethodCall(serviceName(), objectPath(), kInterface,
                                                  u"ActivateAction"_s);
            call << action << QVariant::fromValue(parameter) << platformData;
            break;
        }
    }
    const QDBusMessage reply = connection_.call(call, QDBus::Block, kHandOverTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void DesktopService::refuse(const QDBusMessage& call, const QString& why) {
    call.setDelayedReply(true);
    connection_.send(call.createErrorReply(QDBusError::NotSupported, why));
}

ApplicationAdaptor::ApplicationAdaptor(DesktopService& service)
    : QDBusAbstractAdaptor(&service), service_(service) {}

void ApplicationAdaptor::Activate(const QVariantMap& /*platformData*/) {
    Q_EMIT service_.requested(DesktopRequest{});
}

void ApplicationAdaptor::Open(const QStringList& /*uris*/, const QVariantMap& /*platformData*/) {
    // The program opens no documents: the window comes to the front.
    Q_EMIT service_.requested(DesktopRequest{});
}

void ApplicationAdaptor::ActivateAction(const QString& name, const QVariantList& parameter,
                                        const QVariantMap& /*platformData*/,
                                        const QDBusMessage& call) {
    DesktopRequest request;
    if (name == kLookUpAction) {
        request.kind = DesktopRequest::Kind::LookUp;
        // The word, as the interface wraps it (av), or as a plain string.
        if (!parameter.isEmpty()) {
            const QVariant first = parameter.front();
            request.word = first.canConvert<QDBusVariant>()
                               ? first.value<QDBusVariant>().variant().toString()
                               : first.toString();
        }
        request.word = request.word.simplified().left(kLongestSelectedWord);
    } else if (name == kLookUpSelectionAction) {
        request.kind = DesktopRequest::Kind::LookUpSelection;
    } else if (name == kLookUpClipboardAction) {
        request.kind = DesktopRequest::Kind::LookUpClipboard;
    } else {
        // An action the program does not know is an error to the caller, not a silent
        // raise of the window.
        service_.refuse(call, u"no action %1"_s.arg(name.left(64)));
        return;
    }
    Q_EMIT service_.requested(request);
}

}  // namespace kelamor
