#include "platform/ManagedConfiguration.h"
#include "platform/OfflineNetworkGuard.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using namespace Qt::StringLiterals;
using tessaro::ManagedConfiguration;
using tessaro::OfflineNetworkGuard;

namespace {

// The allowed set lives for the whole process and only grows: these tests allow 127.0.0.1 and
// a few names under example domains, and never "localhost", which stands for a forbidden host.
class OfflineNetworkGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_server.route(u"/hello"_s, [this](const QHttpServerRequest& request) {
            m_requestedPaths.append(request.url().path());
            return QHttpServerResponse("hello");
        });
        m_server.route(u"/to-localhost"_s, [this](const QHttpServerRequest& request) {
            m_requestedPaths.append(request.url().path());
            return redirect(u"http://localhost:%1/hello"_s.arg(m_port));
        });
        m_server.route(u"/to-self"_s, [this](const QHttpServerRequest& request) {
            m_requestedPaths.append(request.url().path());
            return redirect(u"/hello"_s);
        });
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
        ASSERT_NE(m_port, 0);

        m_plain.setProxy(QNetworkProxy::NoProxy);
        m_guard = OfflineNetworkGuard::makeSession(m_plain, u"127.0.0.1"_s);
    }

    static QHttpServerResponse redirect(const QString& location)
    {
        QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
        response.addHeader("Location", location.toUtf8());
        return response;
    }

    QUrl serverUrl(const QString& host, const QString& path) const
    {
        return QUrl(u"http://%1:%2%3"_s.arg(host).arg(m_port).arg(path));
    }

    // Waits for the reply's own finished signal, not for a time.
    static std::unique_ptr<QNetworkReply> fetch(QNetworkAccessManager& manager, const QUrl& url)
    {
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        EXPECT_TRUE(finished.wait());
        return reply;
    }

    QHttpServer m_server;
    quint16 m_port = 0;
    QStringList m_requestedPaths;
    QNetworkAccessManager m_plain;
    std::unique_ptr<OfflineNetworkGuard> m_guard;
};

TEST_F(OfflineNetworkGuardTest, OfflineNetworkGuard_AllowedHost_GetsTheServerAnswer)
{
    // When the guarded manager asks the allowed host
    const auto reply = fetch(*m_guard, serverUrl(u"127.0.0.1"_s, u"/hello"_s));

    // Then the server answers
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(reply->readAll(), QByteArray("hello"));
    m_requestedPaths.removeDuplicates(); // a retried request is the same request
    EXPECT_EQ(m_requestedPaths, QStringList{u"/hello"_s});
}

struct BlockedCase {
    const char* name;
    QString url; // %1 is the loopback server's port
};

class OfflineNetworkGuardBlockedTest : public OfflineNetworkGuardTest,
                                       public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(OfflineNetworkGuardBlockedTest, OfflineNetworkGuard_Blocked_FailsWithoutReachingTheServer)
{
    // Given the loopback server, reachable under the case's name but not allowed by it
    const QUrl url(QString(GetParam().url).replace(u"%1"_s, QString::number(m_port)));
    QSignalSpy managerFinished(m_guard.get(), &QNetworkAccessManager::finished);

    // When the guarded manager asks for it
    const auto reply = fetch(*m_guard, url);

    // Then the request fails as if offline, with no answer, and nothing reached the server
    EXPECT_EQ(reply->error(), OfflineNetworkGuard::blockedError);
    EXPECT_EQ(reply->errorString(), u"Offline mode is on: your organization allows no connection to this server."_s);
    EXPECT_FALSE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid());
    EXPECT_TRUE(reply->readAll().isEmpty());
    EXPECT_EQ(managerFinished.count(), 1);
    EXPECT_TRUE(m_requestedPaths.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Urls, OfflineNetworkGuardBlockedTest,
    ::testing::Values(BlockedCase{"HostNotAllowed", u"http://localhost:%1/hello"_s},
                      BlockedCase{"ProductDomain", u"https://velmora.app/"_s},
                      BlockedCase{"FileUrlWithoutHost", u"file:///etc/hostname"_s},
                      BlockedCase{"DataUrlWithoutHost", u"data:text/plain,hello"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfflineNetworkGuardTest, OfflineNetworkGuard_Redirect_ToAForbiddenHostIsStopped)
{
    // When the allowed host redirects to a host that is not allowed
    const auto reply = fetch(*m_guard, serverUrl(u"127.0.0.1"_s, u"/to-localhost"_s));

    // Then the redirect is not followed
    EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
    m_requestedPaths.removeDuplicates(); // a retried request is the same request
    EXPECT_EQ(m_requestedPaths, QStringList{u"/to-localhost"_s});
}

TEST_F(OfflineNetworkGuardTest, OfflineNetworkGuard_Redirect_WithinTheAllowedHostIsFollowed)
{
    // When the allowed host redirects to itself
    const auto reply = fetch(*m_guard, serverUrl(u"127.0.0.1"_s, u"/to-self"_s));

    // Then the redirect is followed to the answer
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(reply->readAll(), QByteArray("hello"));
    // Qt may send a request again when the server closes a kept-alive connection under it.
    m_requestedPaths.removeDuplicates();
    EXPECT_EQ(m_requestedPaths, (QStringList{u"/to-self"_s, u"/hello"_s}));
}

TEST_F(OfflineNetworkGuardTest, OfflineNetworkGuard_MakeSession_LeavesTheGivenManagerUnguarded)
{
    // When the manager the guard was made from asks a host the guard blocks
    const auto reply = fetch(m_plain, serverUrl(u"localhost"_s, u"/hello"_s));

    // Then it still reaches the server
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(reply->readAll(), QByteArray("hello"));
}

TEST_F(OfflineNetworkGuardTest, OfflineNetworkGuard_Online_PassesEveryHostAndRedirect)
{
    // Given a guard for a computer outside offline mode
    OfflineNetworkGuard online(OfflineNetworkGuard::Mode::online);
    online.setProxy(QNetworkProxy::NoProxy);

    // When it asks a host no guard allows, and follows a redirect to it
    const auto direct = fetch(online, serverUrl(u"localhost"_s, u"/hello"_s));
    const auto redirected = fetch(online, serverUrl(u"127.0.0.1"_s, u"/to-localhost"_s));

    // Then both reach the server
    EXPECT_EQ(online.mode(), OfflineNetworkGuard::Mode::online);
    EXPECT_EQ(direct->error(), QNetworkReply::NoError);
    EXPECT_EQ(direct->readAll(), QByteArray("hello"));
    EXPECT_EQ(redirected->error(), QNetworkReply::NoError);
    EXPECT_EQ(redirected->readAll(), QByteArray("hello"));
}

TEST(OfflineNetworkGuardSettings, OfflineNetworkGuard_MakeSession_CopiesTheManagerSettings)
{
    // Given a manager with settings of its own
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    manager.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    manager.setTransferTimeout(1234);
    manager.setStrictTransportSecurityEnabled(true);

    // When a guarded manager is made from it without a host
    const auto guard = OfflineNetworkGuard::makeSession(manager, std::nullopt);

    // Then it has the same settings
    EXPECT_EQ(guard->proxy().type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(guard->redirectPolicy(), QNetworkRequest::SameOriginRedirectPolicy);
    EXPECT_EQ(guard->transferTimeout(), 1234);
    EXPECT_TRUE(guard->isStrictTransportSecurityEnabled());
}

TEST(OfflineNetworkGuardSettings, OfflineNetworkGuard_ModeFor_FollowsTheManagedOfflineMode)
{
    ManagedConfiguration configuration;
    EXPECT_EQ(OfflineNetworkGuard::modeFor(configuration), OfflineNetworkGuard::Mode::online);
    configuration.offlineMode = true;
    EXPECT_EQ(OfflineNetworkGuard::modeFor(configuration), OfflineNetworkGuard::Mode::offline);
}

TEST(OfflineNetworkGuardSettings, OfflineNetworkGuard_Factory_MakesTheSameRulesOnAnotherThread)
{
    for (const auto mode : {OfflineNetworkGuard::Mode::online, OfflineNetworkGuard::Mode::offline}) {
        // Given a guard with settings of its own
        OfflineNetworkGuard guard(mode);
        guard.setProxy(QNetworkProxy::NoProxy);
        guard.setTransferTimeout(4321);

        // When a worker thread takes a manager from its factory
        const OfflineNetworkGuard::Factory factory = guard.factory();
        bool onWorkerThread = false;
        std::optional<OfflineNetworkGuard::Mode> madeMode;
        QNetworkProxy::ProxyType madeProxy = QNetworkProxy::DefaultProxy;
        int madeTimeout = 0;
        std::thread worker([&] {
            const auto made = factory();
            onWorkerThread = made->thread() == QThread::currentThread() && made->thread() != guard.thread();
            madeMode = made->mode();
            madeProxy = made->proxy().type();
            madeTimeout = made->transferTimeout();
        });
        worker.join();

        // Then that manager lived on the worker's thread with the guard's mode and settings
        EXPECT_TRUE(onWorkerThread);
        EXPECT_EQ(madeMode, mode);
        EXPECT_EQ(madeProxy, QNetworkProxy::NoProxy);
        EXPECT_EQ(madeTimeout, 4321);
    }
}

TEST(OfflineNetworkGuardHosts, OfflineNetworkGuard_Allow_MatchesTheWholeHostInAnyCase)
{
    // Given a host allowed in mixed case
    OfflineNetworkGuard::allow(u"Teams.Acme.Example"_s);

    // Then that host passes in any case, and its subdomains and parents do not
    EXPECT_TRUE(OfflineNetworkGuard::isAllowed(QUrl(u"https://teams.acme.example/v1/me"_s)));
    EXPECT_TRUE(OfflineNetworkGuard::isAllowed(QUrl(u"https://TEAMS.ACME.EXAMPLE"_s)));
    EXPECT_FALSE(OfflineNetworkGuard::isAllowed(QUrl(u"https://eu.teams.acme.example"_s)));
    EXPECT_FALSE(OfflineNetworkGuard::isAllowed(QUrl(u"https://acme.example"_s)));
    EXPECT_FALSE(OfflineNetworkGuard::isAllowed(QUrl(u"/relative/path"_s)));
}

TEST(OfflineNetworkGuardHosts, OfflineNetworkGuard_Allow_NeverAddsTheProductDomain)
{
    // When the product's domain and a subdomain are allowed, also through makeSession
    OfflineNetworkGuard::allow(u"velmora.app"_s);
    OfflineNetworkGuard::allow(u"API.Velmora.App"_s);
    QNetworkAccessManager manager;
    const auto guard = OfflineNetworkGuard::makeSession(manager, u"cdn.velmora.app"_s);

    // Then none of them passes, while a look-alike domain can be allowed
    EXPECT_FALSE(OfflineNetworkGuard::isAllowed(QUrl(u"https://velmora.app"_s)));
    EXPECT_FALSE(OfflineNetworkGuard::isAllowed(QUrl(u"https://api.velmora.app"_s)));
    EXPECT_FALSE(OfflineNetworkGuard::isAllowed(QUrl(u"https://cdn.velmora.app"_s)));
    OfflineNetworkGuard::allow(u"notvelmora.app"_s);
    EXPECT_TRUE(OfflineNetworkGuard::isAllowed(QUrl(u"https://notvelmora.app"_s)));
}

} // namespace
