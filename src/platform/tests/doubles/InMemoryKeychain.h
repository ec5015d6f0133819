#pragma once

#include "platform/Keychain.h"

#include <QHash>

#include <optional>

namespace tessaro {

/// A keychain held in memory, for tests: answers at once, and can be told to fail.
class InMemoryKeychain final : public Keychain {
public:
    QCoro::Task<std::expected<QString, KeychainError>> read(QString key) override;
    QCoro::Task<std::expected<void, KeychainError>> write(QString key, QString secret) override;
    QCoro::Task<std::expected<void, KeychainError>> remove(QString key) override;

    /// Every later call fails with `error` until cleared with std::nullopt.
    void setFailure(std::optional<KeychainError> error) { m_failure = std::move(error); }
    const QHash<QString, QString>& entries() const { return m_entries; }

private:
    QHash<QString, QString> m_entries;
    std::optional<KeychainError> m_failure;
};

} // namespace tessaro
