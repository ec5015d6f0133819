#include "platform/SecretServiceKeychain.h"

#include "platform/internal/PlatformLogging.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

#include <memory>

namespace tessaro {

namespace {

KeychainError keychainError(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::EntryNotFound:
        return {KeychainError::Code::notFound, job.errorString()};
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return {KeychainError::Code::accessDenied, job.errorString()};
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return {KeychainError::Code::unavailable, job.errorString()};
    case QKeychain::NoError:
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::OtherError:
        break;
    }
    return {KeychainError::Code::failed, job.errorString()};
}

// Runs `job` to its end; the job is deleted afterwards.
QCoro::Task<void> finish(QKeychain::Job* job)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
}

void logFailure(const char* operation, const QString& key, const KeychainError& error)
{
    // The key names the entry; the secret itself is never logged.
    qCWarning(lcPlatform, "Llavero: no se pudo %s la entrada %s: %s", operation, qUtf8Printable(key),
              qUtf8Printable(error.detail));
}

} // namespace

SecretServiceKeychain::SecretServiceKeychain(QString service)
    : m_service(std::move(service))
{
}

QCoro::Task<std::expected<QString, KeychainError>> SecretServiceKeychain::read(QString key)
{
    std::unique_ptr<QKeychain::ReadPasswordJob> job = std::make_unique<QKeychain::ReadPasswordJob>(m_service);
    job->setKey(key);
    co_await finish(job.get());
    if (job->error() != QKeychain::NoError) {
        const KeychainError error = keychainError(*job);
        if (error.code != KeychainError::Code::notFound)
            logFailure("leer", key, error);
        co_return std::unexpected(error);
    }
    co_return job->textData();
}

QCoro::Task<std::expected<void, KeychainError>> SecretServiceKeychain::write(QString key, QString secret)
{
    std::unique_ptr<QKeychain::WritePasswordJob> job = std::make_unique<QKeychain::WritePasswordJob>(m_service);
    job->setKey(key);
    job->setTextData(secret);
    co_await finish(job.get());
    if (job->error() != QKeychain::NoError) {
        const KeychainError error = keychainError(*job);
        logFailure("guardar", key, error);
        co_return std::unexpected(error);
    }
    co_return {};
}

QCoro::Task<std::expected<void, KeychainError>> SecretServiceKeychain::remove(QString key)
{
    std::unique_ptr<QKeychain::DeletePasswordJob> job = std::make_unique<QKeychain::DeletePasswordJob>(m_service);
    job->setKey(key);
    co_await finish(job.get());
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        const KeychainError error = keychainError(*job);
        logFailure("borrar", key, error);
        co_return std::unexpected(error);
    }
    co_return {};
}

} // namespace tessaro
