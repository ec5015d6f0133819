#include "transcription/CodeSignatureEntitlements.h"

#include <QVariantMap>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(CodeSignatureEntitlementsTest, HasEntitlement_AlwaysFalseOnLinux)
{
    EXPECT_FALSE(hasEntitlement(u"com.apple.developer.applesignin"_s));
    EXPECT_FALSE(hasEntitlement(u"com.apple.developer.private-cloud-compute"_s));
}

TEST(CodeSignatureEntitlementsTest, EntitlementValueIsTruthy_FollowsTheValueKind)
{
    const struct {
        const char* name;
        QVariant value;
        bool truthy;
    } cases[] = {
        {"absent", QVariant(), false},
        {"false", QVariant(false), false},
        {"true", QVariant(true), true},
        {"empty list", QVariant(QVariantList{}), false},
        {"one element", QVariant(QVariantList{1}), true},
        {"empty text list", QVariant(QStringList{}), false},
        {"empty text", QVariant(QString()), false},
        {"one character", QVariant(u"x"_s), true},
        {"dictionary", QVariant(QVariantMap{{u"a"_s, 1}}), true},
        {"number", QVariant(0), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entitlementValueIsTruthy(c.value), c.truthy) << c.name;
}

} // namespace
} // namespace tessaro
