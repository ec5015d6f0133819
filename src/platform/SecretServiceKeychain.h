#pragma once

#include "platform/Keychain.h"

namespace tessaro {

/// The desktop's Secret Service (GNOME Keyring, KWallet) through qtkeychain, with the app's
/// entries under one service name. Never falls back to a plain-text file.
class SecretServiceKeychain final : public Keychain {
public:
    explicit SecretServiceKeychain(QString service = QStringLiteral("com.orvanta.tessaro"));

    QCoro::Task<std::expected<QString, KeychainError>> read(QString key) override;
    QCoro::Task<std::expected<void, KeychainError>> write(QString key, QString secret) override;
    QCoro::Task<std::expected<void, KeychainError>> remove(QString key) override;

private:
    const QString m_service;
};

} // namespace tessaro
