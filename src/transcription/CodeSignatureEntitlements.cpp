#include "transcription/CodeSignatureEntitlements.h"

#include <QMetaType>

namespace tessaro {

bool hasEntitlement(const QString& name)
{
    Q_UNUSED(name);
    // No signature on Linux holds entitlements: the value is always absent.
    return entitlementValueIsTruthy(QVariant());
}

bool entitlementValueIsTruthy(const QVariant& value)
{
    if (!value.isValid())
        return false;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return !value.toList().isEmpty();
    case QMetaType::QString:
        return !value.toString().isEmpty();
    default:
        return true;
    }
}

} // namespace tessaro
