#include "store/CloudSync.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(CloudSync_Decision, FollowsPolicyArgumentsAndEntitlements)
{
    const QStringList container{u"iCloud.com.orvanta.tessaro"_s};
    const QStringList cloudKit{u"CloudKit"_s};
    struct Case {
        const char* name;
        CloudSyncInputs inputs;
        bool available;
    };
    const Case cases[] = {
        {"entitled and allowed", {false, false, {}, container, cloudKit}, true},
        {"managed sync off", {true, false, {}, container, cloudKit}, false},
        {"offline mode alone", {false, true, {}, container, cloudKit}, false},
        {"ui tests", {false, false, {u"-uitest"_s}, container, cloudKit}, false},
        {"documents only", {false, false, {}, container, {u"CloudDocuments"_s}}, false},
        {"other container", {false, false, {}, {u"iCloud.com.example"_s}, cloudKit}, false},
        {"service in other case", {false, false, {}, container, {u"cloudkit"_s}}, false},
        {"no entitlements", {false, false, {}, {}, {}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isCloudSyncAvailable(c.inputs), c.available) << c.name;
}

TEST(CloudSync_Decision, IsNeverAvailableOnLinux)
{
    EXPECT_FALSE(isCloudSyncAvailable(false, false, {}));
}

} // namespace
} // namespace tessaro
