#pragma once

#include <QString>
#include <QVariant>

namespace tessaro {

/// Whether the running application's code signature grants an entitlement. Linux programs carry
/// no signed entitlements, so every entitlement reads as absent: always false. Never fails.
bool hasEntitlement(const QString& name);

/// The truth of an entitlement's value: absent (invalid) false; a boolean its value; a list true
/// when it has an element; a text true when not empty; any other value true.
bool entitlementValueIsTruthy(const QVariant& value);

} // namespace tessaro
