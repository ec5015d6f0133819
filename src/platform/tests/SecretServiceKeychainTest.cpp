#include "platform/SecretServiceKeychain.h"
#include "platform/testing/TestPrerequisites.h"

#include <qcoro/qcorotask.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

// A private session bus with GNOME Keyring's Secret Service on it, its login collection unlocked,
// its files under the test's temporary data folder. The bus address goes into this process's
// environment before anything connects to a session bus.
class PrivateSecretService {
public:
    PrivateSecretService()
    {
        const QString dbus = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        const QString keyring = QStandardPaths::findExecutable(u"gnome-keyring-daemon"_s);
        if (dbus.isEmpty() || keyring.isEmpty()) {
            m_problem = u"dbus-daemon or gnome-keyring-daemon is not installed"_s;
            return;
        }
        m_bus.start(dbus, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        if (!m_bus.waitForStarted() || !m_bus.waitForReadyRead(10000)) {
            m_problem = u"the private session bus did not start"_s;
            return;
        }
        const QByteArray address = m_bus.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        m_keyring.start(keyring, {u"--foreground"_s, u"--components=secrets"_s, u"--unlock"_s});
        if (!m_keyring.waitForStarted()) {
            m_problem = u"gnome-keyring-daemon did not start"_s;
            return;
        }
        m_keyring.write("tessaro-test");
        m_keyring.closeWriteChannel();
        const bool registered = QTest::qWaitFor([] {
            return QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.secrets"_s).value();
        }, 10000);
        if (!registered)
            m_problem = u"the Secret Service did not appear on the private bus"_s;
    }

    ~PrivateSecretService()
    {
        for (QProcess* process : {&m_keyring, &m_bus}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }

    QString problem() const { return m_problem; }

private:
    QProcess m_bus;
    QProcess m_keyring;
    QString m_problem;
};

class SecretServiceKeychainTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_service = new PrivateSecretService; }
    static void TearDownTestSuite()
    {
        delete s_service;
        s_service = nullptr;
    }

    void SetUp() override
    {
        if (!s_service->problem().isEmpty())
            TESSARO_MISSING_PREREQUISITE(s_service->problem().toStdString());
    }

    SecretServiceKeychain m_keychain{u"com.orvanta.tessaro.tests"_s};

private:
    static inline PrivateSecretService* s_service = nullptr;
};

TEST_F(SecretServiceKeychainTest, SecretServiceKeychain_WriteReadRemove_KeepsTheSecretUntilRemoved)
{
    // Given
    const QString key = u"cloudAI.apiKey"_s;
    // When
    const auto written = QCoro::waitFor(m_keychain.write(key, u"sk-first"_s));
    const auto replaced = QCoro::waitFor(m_keychain.write(key, u"sk-second ü"_s));
    const auto read = QCoro::waitFor(m_keychain.read(key));
    const auto removed = QCoro::waitFor(m_keychain.remove(key));
    const auto readAfterRemoval = QCoro::waitFor(m_keychain.read(key));
    // Then
    ASSERT_TRUE(written.has_value()) << written.error().detail.toStdString();
    ASSERT_TRUE(replaced.has_value());
    ASSERT_TRUE(read.has_value()) << read.error().detail.toStdString();
    EXPECT_EQ(*read, u"sk-second ü"_s);
    EXPECT_TRUE(removed.has_value());
    ASSERT_FALSE(readAfterRemoval.has_value());
    EXPECT_EQ(readAfterRemoval.error().code, KeychainError::Code::notFound);
}

TEST_F(SecretServiceKeychainTest, SecretServiceKeychain_Remove_NothingStoredIsNoError)
{
    // When
    const auto removed = QCoro::waitFor(m_keychain.remove(u"never.written"_s));
    // Then
    EXPECT_TRUE(removed.has_value());
}

TEST_F(SecretServiceKeychainTest, SecretServiceKeychain_Read_NothingStoredIsNotFound)
{
    // When
    const auto read = QCoro::waitFor(m_keychain.read(u"never.written"_s));
    // Then
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().code, KeychainError::Code::notFound);
}

} // namespace
} // namespace tessaro
