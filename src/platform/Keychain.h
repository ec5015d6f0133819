#pragma once

#include <qcoro/qcorotask.h>

#include <QString>

#include <expected>

namespace tessaro {

/// Why the keychain could not read, store or remove a secret. Never carries the secret.
struct KeychainError {
    enum class Code {
        notFound,     ///< nothing is stored under the key
        accessDenied, ///< the user or the system refused access
        unavailable,  ///< no keychain service is running
        failed,       ///< anything else; `detail` says what
    };

    Code code = Code::failed;
    /// The service's own explanation, for the log.
    QString detail;

    /// The user-facing English message.
    QString errorDescription() const;

    friend bool operator==(const KeychainError&, const KeychainError&) = default;
};

/// Where the app keeps secrets (API keys, tokens): values under keys of the app's own. Secrets
/// never go to settings files or logs.
class Keychain {
public:
    virtual ~Keychain() = default;

    /// The secret stored under `key`; `notFound` when there is none.
    virtual QCoro::Task<std::expected<QString, KeychainError>> read(QString key) = 0;
    /// Stores `secret` under `key`, replacing what was there.
    virtual QCoro::Task<std::expected<void, KeychainError>> write(QString key, QString secret) = 0;
    /// Removes what is stored under `key`; removing nothing is no error.
    virtual QCoro::Task<std::expected<void, KeychainError>> remove(QString key) = 0;
};

} // namespace tessaro
