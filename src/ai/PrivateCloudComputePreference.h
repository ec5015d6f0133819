#pragma once

#include "platform/ManagedConfiguration.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QSettings;

namespace tessaro {

/// Whether meeting AI may use the remote "Cloud AI" model at all.
class PrivateCloudComputePermission {
public:
    virtual ~PrivateCloudComputePermission() = default;
    virtual bool isAllowed() const = 0;
};

/// The answer of the user's setting under the organisation's rules. The organisation's managed
/// offline mode forbids the remote model whatever the user chose; otherwise only a stored "on"
/// allows it. Nothing on this system provides such a service by itself, so a missing or
/// unreadable choice keeps meeting text on the computer. Reads everything afresh on each call.
class PrivateCloudComputePreference final : public PrivateCloudComputePermission {
public:
    /// The user's setting, a boolean.
    static constexpr auto settingKey = "ai.usePrivateCloudCompute";

    using ManagedSource = std::function<ManagedConfiguration()>;

    /// `suiteName` names the settings file of the user's choice; none (or one that cannot be
    /// opened) means the application's own settings. `managed` loads the organisation's
    /// configuration; by default the root-owned files of the installation.
    explicit PrivateCloudComputePreference(std::optional<QString> suiteName = std::nullopt,
                                           ManagedSource managed = &defaultManagedConfiguration);

    bool isAllowed() const override;

    /// A stored choice as a boolean: a boolean value, or the text "true" or "false" in any case
    /// (how a settings file keeps one); none for no value or any other value.
    static std::optional<bool> storedChoice(const QVariant& stored);

private:
    static ManagedConfiguration defaultManagedConfiguration();

    std::optional<QString> m_suiteName;
    ManagedSource m_managed;
};

} // namespace tessaro
