#include "platform/testing/TestPrerequisites.h"

#include <QByteArray>
#include <QtGlobal>

namespace tessaro::testing {

namespace {

bool isOn(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return false;
    const QByteArray value = qgetenv(name).trimmed().toLower();
    return !value.isEmpty() && value != "0" && value != "false";
}

} // namespace

bool missingPrerequisiteFails()
{
    return isOn("TESSARO_REQUIRE_TEST_TOOLS") || isOn("CI");
}

} // namespace tessaro::testing
