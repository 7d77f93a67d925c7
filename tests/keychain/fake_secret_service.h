// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QList>
#include <QMap>
#include <QStringList>

// A secret as the Secret Service hands it over: the session, its parameters, the value and
// the value's kind.
struct FakeSecret
{
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};
Q_DECLARE_METATYPE(FakeSecret)

inline QDBusArgument &operator<<(QDBusArgument &argument, const FakeSecret &secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument &operator>>(const QDBusArgument &argument, FakeSecret &secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

using FakeSecrets = QMap<QDBusObjectPath, FakeSecret>;
Q_DECLARE_METATYPE(FakeSecrets)

// The desktop's Secret Service as far as the password store's requests and questions go (a
// plain session, items found by their attributes, read, made and deleted, the default
// keyring's alias), with the ways a real one fails scripted: every call answered with an error
// of its own, a keyring locked whose unlock is refused, and an answer the bus gave up on
// ("no answer within the bus's timeout"), the request carried out or not. It serves
// org.freedesktop.secrets on a connection of its own to this process's session bus.
class FakeSecretService : public QDBusVirtualObject
{
public:
    static constexpr const char *kTimedOut = "org.freedesktop.DBus.Error.NoReply";
    static constexpr const char *kTimedOutWords = "Did not receive a reply.";

    struct Item
    {
        QMap<QString, QString> attributes;
        QByteArray secret;
        bool locked = false;
    };
    // An answer that the bus gives up on: the next call with this method name that the store
    // makes for the program (not one of the program's own questions), carried out or not.
    struct Lost
    {
        QString method;
        bool carriedOut;
    };

    QMap<QString, Item> items; // by path
    // Not empty: every call is answered with this error.
    QString failWith;
    QString failWords;
    // The keyring's unlock (its prompt) refused; a new item refused as the keyring is locked.
    bool unlockRefused = false;
    bool keyringLocked = false;
    // What the default alias names: "/" when there is no keyring to write to.
    QString defaultKeyring = QStringLiteral("/org/freedesktop/secrets/collection/login");
    // Not empty: a new item, and the keyring made for it, answered with this error.
    QString makeFailsWith;
    QList<Lost> lost;
    // Each call, as "Method path", for a failure's message.
    QStringList calls;

    FakeSecretService()
    {
        qDBusRegisterMetaType<FakeSecret>();
        qDBusRegisterMetaType<FakeSecrets>();
        qDBusRegisterMetaType<QMap<QString, QString>>();
    }
    ~FakeSecretService() override { stop(); }

    // Back to a store that holds nothing and answers every call, still serving the name.
    void reset()
    {
        items.clear();
        failWith.clear();
        failWords.clear();
        unlockRefused = keyringLocked = false;
        defaultKeyring = QStringLiteral("/org/freedesktop/secrets/collection/login");
        makeFailsWith.clear();
        lost.clear();
        calls.clear();
    }

    // True once it serves the name.
    bool start()
    {
        m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("fake-secret-service"));
        return m_bus.registerVirtualObject(QStringLiteral("/org/freedesktop/secrets"), this,
                                           QDBusConnection::SubPath) &&
               m_bus.registerService(QStringLiteral("org.freedesktop.secrets"));
    }
    void stop()
    {
        if (!m_bus.isConnected())
            return;
        m_bus.unregisterService(QStringLiteral("org.freedesktop.secrets"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/secrets"),
                               QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-secret-service"));
        m_bus = QDBusConnection(QString());
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QString method = message.member();
        calls << method + QLatin1Char(' ') + message.path();
        const auto send = [&connection](const QDBusMessage &answer) {
            connection.send(answer);
            return true;
        };
        if (method == QLatin1String("GetAll"))
            return send(message.createReply(QVariant::fromValue(QVariantMap())));
        if (!failWith.isEmpty())
            return send(message.createErrorReply(failWith, failWords));
        // The program's own questions go on Qt's connection; the store's calls on its own.
        const bool ours = message.service() == QDBusConnection::sessionBus().baseService();
        if (!ours && !lost.isEmpty() && lost.first().method == method) {
            const Lost gone = lost.takeFirst();
            if (gone.carriedOut)
                answer(message);
            return send(
                message.createErrorReply(QLatin1String(kTimedOut), QLatin1String(kTimedOutWords)));
        }
        return send(answer(message));
    }

private:
    static QMap<QString, QString> attributesOf(QVariant argument)
    {
        if (argument.canConvert<QDBusVariant>())
            argument = argument.value<QDBusVariant>().variant();
        QMap<QString, QString> attributes;
        argument.value<QDBusArgument>() >> attributes;
        return attributes;
    }
    QList<QDBusObjectPath> found(const QMap<QString, QString> &wanted, bool locked) const
    {
        QList<QDBusObjectPath> paths;
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            bool match = it->locked == locked;
            for (auto want = wanted.cbegin(); match && want != wanted.cend(); ++want)
                match = it->attributes.value(want.key()) == want.value();
            if (match)
                paths << QDBusObjectPath(it.key());
        }
        return paths;
    }

    // Carries the call out and makes its answer.
    QDBusMessage answer(const QDBusMessage &message)
    {
        const QString method = message.member();
        const QVariantList arguments = message.arguments();
        if (method == QLatin1String("OpenSession")) {
            if (arguments.value(0).toString() != QLatin1String("plain"))
                return message.createErrorReply(
                    QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
                    QStringLiteral("Only plain sessions here."));
            QDBusMessage reply = message.createReply();
            reply << QVariant::fromValue(QDBusVariant(QString()))
                  << QVariant::fromValue(QDBusObjectPath(kSession));
            return reply;
        }
        if (method == QLatin1String("SearchItems")) {
            const QMap<QString, QString> wanted = attributesOf(arguments.value(0));
            QDBusMessage reply = message.createReply();
            reply << QVariant::fromValue(found(wanted, false))
                  << QVariant::fromValue(found(wanted, true));
            return reply;
        }
        if (method == QLatin1String("Unlock")) {
            if (unlockRefused)
                return message.createErrorReply(
                    QStringLiteral("org.freedesktop.Secret.Error.IsLocked"),
                    QStringLiteral("The keyring stays locked."));
            for (Item &item : items)
                item.locked = false;
            QDBusMessage reply = message.createReply();
            reply << QVariant::fromValue(QList<QDBusObjectPath>(
                         qdbus_cast<QList<QDBusObjectPath>>(arguments.value(0))))
                  << QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")));
            return reply;
        }
        if (method == QLatin1String("GetSecrets")) {
            FakeSecrets secrets;
            for (const QDBusObjectPath &path :
                 qdbus_cast<QList<QDBusObjectPath>>(arguments.value(0))) {
                const auto it = items.constFind(path.path());
                if (it != items.cend() && !it->locked)
                    secrets.insert(path, FakeSecret{QDBusObjectPath(kSession), QByteArray(),
                                                    it->secret, QStringLiteral("text/plain")});
            }
            return message.createReply(QVariant::fromValue(secrets));
        }
        if (method == QLatin1String("CreateItem")) {
            if (keyringLocked)
                return message.createErrorReply(
                    QStringLiteral("org.freedesktop.Secret.Error.IsLocked"),
                    QStringLiteral("The keyring is locked."));
            if (!makeFailsWith.isEmpty())
                return message.createErrorReply(makeFailsWith, QStringLiteral("No such keyring."));
            QVariantMap properties;
            arguments.value(0).value<QDBusArgument>() >> properties;
            const QMap<QString, QString> attributes = attributesOf(
                properties.value(QStringLiteral("org.freedesktop.Secret.Item.Attributes")));
            FakeSecret secret;
            arguments.value(1).value<QDBusArgument>() >> secret;
            for (const QDBusObjectPath &same : found(attributes, false))
                items.remove(same.path());
            const QString path =
                QStringLiteral("/org/freedesktop/secrets/collection/login/%1").arg(++m_made);
            items.insert(path, Item{attributes, secret.value, false});
            QDBusMessage reply = message.createReply();
            reply << QVariant::fromValue(QDBusObjectPath(path))
                  << QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")));
            return reply;
        }
        // Asked when the default keyring is not found, to make it.
        if (method == QLatin1String("CreateCollection") && !makeFailsWith.isEmpty())
            return message.createErrorReply(makeFailsWith, QStringLiteral("No such keyring."));
        if (method == QLatin1String("Delete")) {
            items.remove(message.path());
            return message.createReply(QVariant::fromValue(QDBusObjectPath(QStringLiteral("/"))));
        }
        if (method == QLatin1String("ReadAlias"))
            return message.createReply(QVariant::fromValue(QDBusObjectPath(defaultKeyring)));
        return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                        method);
    }

    static inline const QString kSession = QStringLiteral("/org/freedesktop/secrets/session/1");
    QDBusConnection m_bus{QString()};
    int m_made = 0;
};
