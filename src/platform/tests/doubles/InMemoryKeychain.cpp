#include "platform/tests/doubles/InMemoryKeychain.h"

namespace tessaro {

QCoro::Task<std::expected<QString, KeychainError>> InMemoryKeychain::read(QString key)
{
    if (m_failure)
        co_return std::unexpected(*m_failure);
    const auto entry = m_entries.constFind(key);
    if (entry == m_entries.cend())
        co_return std::unexpected(KeychainError{KeychainError::Code::notFound, {}});
    co_return *entry;
}

QCoro::Task<std::expected<void, KeychainError>> InMemoryKeychain::write(QString key, QString secret)
{
    if (m_failure)
        co_return std::unexpected(*m_failure);
    m_entries.insert(key, secret);
    co_return {};
}

QCoro::Task<std::expected<void, KeychainError>> InMemoryKeychain::remove(QString key)
{
    if (m_failure)
        co_return std::unexpected(*m_failure);
    m_entries.remove(key);
    co_return {};
}

} // namespace tessaro
