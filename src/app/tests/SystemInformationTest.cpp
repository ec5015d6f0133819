#include "app/SystemInformation.h"
#include "doubles/SystemFixture.h"

#include <QSysInfo>

#include <gtest/gtest.h>

#include <optional>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct ProcessorCase {
    const char* name;
    QString architecture;
    std::optional<QByteArray> cpuinfo; // none: the file does not exist
    bool supported;
};

class SystemInformation_Processor : public ::testing::TestWithParam<ProcessorCase> {};

TEST_P(SystemInformation_Processor, IsSupportedOnlyWithAvx2OrOn64BitArm)
{
    // Given
    const ProcessorCase& row = GetParam();
    testing::SystemFixture machine;
    if (row.cpuinfo)
        machine.writeCpuinfo(*row.cpuinfo);

    // When
    const bool supported = machine.system(row.architecture).processorSupported();

    // Then
    EXPECT_EQ(supported, row.supported);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SystemInformation_Processor,
    ::testing::Values(
        ProcessorCase{"x86WithAvx2", u"x86_64"_s, testing::kCpuinfoWithAvx2, true},
        ProcessorCase{"x86WithoutAvx2", u"x86_64"_s, testing::kCpuinfoWithoutAvx2, false},
        ProcessorCase{"x86WithAvx512ButNotAvx2", u"x86_64"_s, QByteArray("flags\t\t: sse avx avx512f avx2x\n"), false},
        ProcessorCase{"x86WithAvx2OnlyInAnotherField", u"x86_64"_s,
                      QByteArray("model name\t: avx2 edition\nflags\t\t: sse avx\n"), false},
        ProcessorCase{"x86WithoutProcessorDescription", u"x86_64"_s, std::nullopt, false},
        ProcessorCase{"arm64", u"arm64"_s, QByteArray("processor\t: 0\nFeatures\t: fp asimd\n"), true},
        ProcessorCase{"arm64WithoutProcessorDescription", u"arm64"_s, std::nullopt, true},
        ProcessorCase{"arm32", u"arm"_s, QByteArray("Features\t: half thumb vfp\n"), false},
        ProcessorCase{"x86_32WithAvx2", u"i386"_s, testing::kCpuinfoWithAvx2, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct HardwareCase {
    const char* name;
    std::optional<QByteArray> vendor;
    std::optional<QByteArray> product;
    QString model;
};

class SystemInformation_HardwareModel : public ::testing::TestWithParam<HardwareCase> {};

TEST_P(SystemInformation_HardwareModel, NamesMakerAndModel)
{
    // Given
    const HardwareCase& row = GetParam();
    testing::SystemFixture machine;
    if (row.vendor)
        machine.writeDmi(u"sys_vendor"_s, *row.vendor);
    if (row.product)
        machine.writeDmi(u"product_name"_s, *row.product);

    // When
    const QString model = machine.system().hardwareModel();

    // Then
    EXPECT_EQ(model, row.model);
}

INSTANTIATE_TEST_SUITE_P(
    DmiFolders, SystemInformation_HardwareModel,
    ::testing::Values(HardwareCase{"vendorAndProduct", QByteArray("LENOVO\n"), QByteArray("ThinkPad X1 Carbon Gen 11\n"),
                                   u"LENOVO ThinkPad X1 Carbon Gen 11"_s},
                      HardwareCase{"productRepeatsVendor", QByteArray("Framework\n"),
                                   QByteArray("Framework Laptop 13 (AMD Ryzen 7040Series)\n"),
                                   u"Framework Laptop 13 (AMD Ryzen 7040Series)"_s},
                      HardwareCase{"productOnly", std::nullopt, QByteArray("Standard PC (Q35 + ICH9, 2009)\n"),
                                   u"Standard PC (Q35 + ICH9, 2009)"_s},
                      HardwareCase{"vendorOnly", QByteArray("Dell Inc.\n"), std::nullopt, u"Dell Inc."_s},
                      HardwareCase{"emptyFiles", QByteArray("\n"), QByteArray("  \n"), u"Computer"_s},
                      HardwareCase{"noFiles", std::nullopt, std::nullopt, u"Computer"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemInformation_SystemVersion, IsTheOperatingSystemsPrettyName)
{
    // Given
    testing::SystemFixture machine;

    // Then the injected name is shown as is, and the running system's comes from QSysInfo
    EXPECT_EQ(machine.system(u"x86_64"_s, u"Debian GNU/Linux 12 (bookworm)"_s).systemVersionText(),
              u"Debian GNU/Linux 12 (bookworm)"_s);
    EXPECT_EQ(SystemInformation(SystemInformationSources::current()).systemVersionText(), QSysInfo::prettyProductName());
}

TEST(SystemInformation_Sources, ReadTheRunningComputer)
{
    const SystemInformationSources sources = SystemInformationSources::current();

    EXPECT_EQ(sources.architecture, QSysInfo::currentCpuArchitecture());
    EXPECT_EQ(sources.cpuinfoPath, u"/proc/cpuinfo"_s);
    EXPECT_EQ(sources.dmiFolder, u"/sys/class/dmi/id"_s);
}

} // namespace
} // namespace tessaro
