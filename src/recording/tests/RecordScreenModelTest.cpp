#include "recording/AudioImport.h"
#include "recording/MicrophoneLevelMonitor.h"
#include "recording/tests/doubles/InMemoryAudioInputDevices.h"
#include "recording/tests/doubles/RecordingNoticeSharing.h"
#include "recording/tests/doubles/ScriptedMicrophoneLevelSource.h"
#include "recording/view/RecordScreenModel.h"
#include "recording/view/RecordingConsentFlow.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Mode = RecordScreenModel::Mode;

const InputDevice builtIn{u"alsa_input.pci"_s, u"Built-in Audio"_s};
const InputDevice headset{u"bluez_input.headset"_s, u"Headset"_s};

class RecordScreenModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        devices.setDevices({builtIn, headset});
    }

    /// The consent step over the fixture's flow, deciding with `consentContext`.
    RecordScreenModel::ConsentStep consentStep()
    {
        return {.flow = consentFlow,
                .context = [this] { return consentContext; },
                .cancelled = [this] { ++consentCancellations; }};
    }

    /// The model over the fixture's devices, or over an unreachable sound server.
    std::unique_ptr<RecordScreenModel> makeModel(bool serverReachable = true)
    {
        auto model = std::make_unique<RecordScreenModel>(
            serverReachable ? &devices : nullptr, monitor, consentStep(),
            [this](MeetingMode mode, std::optional<MeetingConsent> consent, RecordScreenModel::Done done) {
                startedModes.append(mode);
                startedConsents.append(consent);
                pendingStart = std::move(done);
            },
            [this](const QString& path, RecordScreenModel::Done done) {
                importedPaths.append(path);
                pendingImport = std::move(done);
            });
        deviceTester = std::make_unique<QAbstractItemModelTester>(model->devices());
        readinessTester = std::make_unique<QAbstractItemModelTester>(model->readiness());
        return model;
    }

    static QStringList readinessRows(RecordScreenModel& model)
    {
        QStringList rows;
        for (const ReadinessItem& item : model.readiness()->items())
            rows.append(item.title + (item.ready ? u" ok"_s : u" missing"_s));
        return rows;
    }

    testing::InMemoryAudioInputDevices devices;
    std::shared_ptr<testing::LevelSourceLog> sourceLog = std::make_shared<testing::LevelSourceLog>();
    MicrophoneLevelMonitor monitor{[this] { return std::make_unique<testing::ScriptedMicrophoneLevelSource>(sourceLog); }};
    testing::RecordingNoticeSharing sharing;
    RecordingConsentFlow consentFlow{sharing, [] { return QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC); }};
    RecordingConsentContext consentContext;
    int consentCancellations = 0;
    QList<MeetingMode> startedModes;
    QList<std::optional<MeetingConsent>> startedConsents;
    RecordScreenModel::Done pendingStart;
    QStringList importedPaths;
    RecordScreenModel::Done pendingImport;
    std::unique_ptr<QAbstractItemModelTester> deviceTester;
    std::unique_ptr<QAbstractItemModelTester> readinessTester;
};

struct ReadinessCase {
    const char* name;
    bool serverReachable;
    bool hasDevices;
    Mode mode;
    QStringList rows;
    bool canStart;
};

class RecordScreenModelReadinessTest : public RecordScreenModelTest, public ::testing::WithParamInterface<ReadinessCase> {};

TEST_P(RecordScreenModelReadinessTest, Readiness_FollowsServerDevicesAndMode)
{
    // Given a sound server in the state of the case
    const ReadinessCase& c = GetParam();
    if (!c.hasDevices)
        devices.setDevices({});
    const auto model = makeModel(c.serverReachable);

    // When the mode of the case is chosen
    model->chooseMode(c.mode);

    // Then the requirements and the start follow
    EXPECT_EQ(readinessRows(*model), c.rows);
    EXPECT_EQ(model->ready(), c.canStart);
    EXPECT_EQ(model->canStart(), c.canStart);
}

INSTANTIATE_TEST_SUITE_P(
    RecordScreen, RecordScreenModelReadinessTest,
    ::testing::Values(
        ReadinessCase{"callWithMicrophone", true, true, Mode::VideoCall,
                      {u"Microphone ok"_s, u"System audio (meeting audio) ok"_s}, true},
        ReadinessCase{"inPersonWithMicrophone", true, true, Mode::InPerson, {u"Microphone ok"_s}, true},
        ReadinessCase{"callWithoutMicrophone", true, false, Mode::VideoCall,
                      {u"Microphone missing"_s, u"System audio (meeting audio) ok"_s}, false},
        ReadinessCase{"inPersonWithoutMicrophone", true, false, Mode::InPerson, {u"Microphone missing"_s}, false},
        ReadinessCase{"callWithoutSoundServer", false, false, Mode::VideoCall,
                      {u"Microphone missing"_s, u"System audio (meeting audio) missing"_s}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordScreenModelTest, Readiness_MicrophoneUnplugged_StartIsWithdrawn)
{
    // Given a ready model
    const auto model = makeModel();
    QSignalSpy canStart(model.get(), &RecordScreenModel::canStartChanged);

    // When the last microphone disappears
    devices.setDevices({});

    // Then start is no longer offered
    EXPECT_FALSE(model->canStart());
    EXPECT_EQ(canStart.count(), 1);
}

TEST_F(RecordScreenModelTest, Readiness_SoundServerLost_IsMissingUntilItReturns)
{
    // Given a ready call-mode model
    const auto model = makeModel();
    model->chooseMode(Mode::VideoCall);
    ASSERT_TRUE(model->canStart());

    // When the sound server goes away
    devices.setServerReachable(false);

    // Then both rows say the server cannot be reached and start is withdrawn
    EXPECT_EQ(readinessRows(*model), (QStringList{u"Microphone missing"_s, u"System audio (meeting audio) missing"_s}));
    for (const ReadinessItem& item : model->readiness()->items())
        EXPECT_EQ(item.detail, u"The sound server (PulseAudio or PipeWire) cannot be reached."_s);
    EXPECT_FALSE(model->canStart());

    // When it comes back with its inputs
    devices.setServerReachable(true, {builtIn});

    // Then the computer is ready again
    EXPECT_EQ(readinessRows(*model), (QStringList{u"Microphone ok"_s, u"System audio (meeting audio) ok"_s}));
    EXPECT_TRUE(model->canStart());
}

struct GainCase {
    const char* name;
    double asked;
    double kept;
    bool canReset;
};

class RecordScreenModelGainTest : public RecordScreenModelTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(RecordScreenModelGainTest, Gain_IsSteppedClampedAndStored)
{
    // Given a model at the default gain
    const GainCase& c = GetParam();
    const auto model = makeModel();

    // When the slider asks for a gain
    model->setGain(c.asked);

    // Then the kept gain is stepped, clamped, stored and read back by a new model
    EXPECT_DOUBLE_EQ(model->gain(), c.kept);
    EXPECT_EQ(model->canResetGain(), c.canReset);
    EXPECT_DOUBLE_EQ(QSettings().value(u"micGain"_s, 1.0).toDouble(), c.kept);
    EXPECT_DOUBLE_EQ(makeModel()->gain(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(RecordScreen, RecordScreenModelGainTest,
                         ::testing::Values(GainCase{"belowMinimum", 0.1, 0.25, true},
                                           GainCase{"aboveMaximum", 3.0, 2.0, true},
                                           GainCase{"oneStepDown", 0.95, 0.95, true},
                                           GainCase{"oneStepUp", 1.05, 1.05, true},
                                           GainCase{"betweenSteps", 1.37, 1.35, true},
                                           GainCase{"unchanged", 1.0, 1.0, false},
                                           GainCase{"negative", -1.0, 0.25, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordScreenModelTest, Gain_Reset_ReturnsToHundredPercent)
{
    // Given a raised gain
    const auto model = makeModel();
    model->setGain(1.5);

    // When the user resets it
    model->resetGain();

    // Then it is 100 % again and stored so
    EXPECT_DOUBLE_EQ(model->gain(), 1.0);
    EXPECT_FALSE(model->canResetGain());
    EXPECT_DOUBLE_EQ(QSettings().value(u"micGain"_s).toDouble(), 1.0);
}

struct DeviceCase {
    const char* name;
    const char* stored;
    int selectedRow;
};

class RecordScreenModelDeviceTest : public RecordScreenModelTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(RecordScreenModelDeviceTest, Device_StoredChoiceOrDefault)
{
    // Given a stored microphone
    const DeviceCase& c = GetParam();
    QSettings().setValue(u"preferredMicrophoneID"_s, QString::fromUtf8(c.stored));

    // When the screen lists the microphones
    const auto model = makeModel();

    // Then the stored one is selected, or "System default" when it is not connected, and the
    // stored choice is left as it was
    EXPECT_EQ(model->selectedDeviceIndex(), c.selectedRow);
    EXPECT_EQ(model->devices()->rowCount(), 3);
    EXPECT_EQ(QSettings().value(u"preferredMicrophoneID"_s).toString(), QString::fromUtf8(c.stored));
}

INSTANTIATE_TEST_SUITE_P(RecordScreen, RecordScreenModelDeviceTest,
                         ::testing::Values(DeviceCase{"systemDefault", "", 0},
                                           DeviceCase{"headset", "bluez_input.headset", 2},
                                           DeviceCase{"unplugged", "usb_input.gone", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordScreenModelTest, Device_Choice_IsStoredAndRestartsTheMeter)
{
    // Given the launcher on screen with the meter on the default input
    const auto model = makeModel();
    model->setLauncherVisible(true);
    ASSERT_TRUE(model->meterShown());

    // When the headset is chosen, and then "System default"
    model->chooseDevice(2);
    const QString storedHeadset = QSettings().value(u"preferredMicrophoneID"_s).toString();
    model->chooseDevice(0);

    // Then each choice is stored and the meter reopens on it
    EXPECT_EQ(storedHeadset, headset.uid);
    EXPECT_EQ(QSettings().value(u"preferredMicrophoneID"_s).toString(), QString());
    EXPECT_EQ(sourceLog->starts, (QStringList{QString(), headset.uid, QString()}));
    EXPECT_EQ(model->selectedDeviceIndex(), 0);
}

struct ModeCase {
    const char* name;
    Mode mode;
    MeetingMode started;
};

class RecordScreenModelModeTest : public RecordScreenModelTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RecordScreenModelModeTest, Mode_StartsTheChosenKind)
{
    // Given the mode of the case
    const ModeCase& c = GetParam();
    const auto model = makeModel();
    model->chooseMode(c.mode);

    // When the user starts
    model->beginRecording();

    // Then the owner is asked for that kind of recording
    EXPECT_EQ(model->mode(), c.mode);
    EXPECT_EQ(startedModes, QList<MeetingMode>{c.started});
}

INSTANTIATE_TEST_SUITE_P(RecordScreen, RecordScreenModelModeTest,
                         ::testing::Values(ModeCase{"videoCall", Mode::VideoCall, MeetingMode::videoCall},
                                           ModeCase{"inPerson", Mode::InPerson, MeetingMode::inPerson}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordScreenModelTest, Start_WhileASessionRuns_IsRefused)
{
    // Given a recording that runs
    const auto model = makeModel();
    model->setRecordingRunning(true);

    // When the user asks to start
    model->beginRecording();

    // Then the owner is not asked and neither start nor import is offered
    EXPECT_TRUE(startedModes.isEmpty());
    EXPECT_FALSE(model->canStart());
    EXPECT_FALSE(model->canImport());
}

TEST_F(RecordScreenModelTest, Start_WhileAStartIsPending_IsRefused)
{
    // Given a start the owner has not answered
    const auto model = makeModel();
    model->beginRecording();

    // When the user asks again
    model->beginRecording();

    // Then the owner was asked once, and start is offered again after the answer
    EXPECT_EQ(startedModes.size(), 1);
    EXPECT_TRUE(model->isStarting());
    pendingStart(std::nullopt);
    EXPECT_FALSE(model->isStarting());
    EXPECT_TRUE(model->canStart());
}

TEST_F(RecordScreenModelTest, Start_ClosesTheMeterBeforeAskingTheOwner)
{
    // Given the meter running on the launcher, and an owner that looks at it when asked to start
    bool meterWasOpen = true;
    RecordScreenModel model(&devices, monitor, consentStep(),
                            [&](MeetingMode, std::optional<MeetingConsent>, RecordScreenModel::Done) {
                                meterWasOpen = monitor.isRunning();
                            },
                            [](const QString&, RecordScreenModel::Done) {});
    model.setLauncherVisible(true);
    ASSERT_TRUE(model.meterShown());

    // When a recording starts
    model.beginRecording();

    // Then the microphone was free when the owner opened it
    EXPECT_FALSE(meterWasOpen);
    EXPECT_FALSE(model.meterShown());
}

TEST_F(RecordScreenModelTest, Start_Failure_ShowsTheMessageUntilDismissed)
{
    // Given a start the owner answers with a failure
    const auto model = makeModel();
    model->beginRecording();

    // When the owner reports it
    pendingStart(u"No microphone is available."_s);

    // Then the message shows until the user dismisses it
    EXPECT_EQ(model->startError(), u"No microphone is available."_s);
    model->dismissStartError();
    EXPECT_TRUE(model->startError().isEmpty());
}

TEST_F(RecordScreenModelTest, Import_AsksTheOwnerAndShowsItsMessage)
{
    // Given a model
    const auto model = makeModel();

    // When a file is picked and the owner reports a failure
    model->importFile(QUrl::fromLocalFile(u"/tmp/memo.m4a"_s));
    const bool importingMeanwhile = model->isImporting() && !model->canImport();
    pendingImport(u"This file contains no audio."_s);

    // Then the owner got the path, import was withheld meanwhile and the message shows
    EXPECT_EQ(importedPaths, QStringList{u"/tmp/memo.m4a"_s});
    EXPECT_TRUE(importingMeanwhile);
    EXPECT_FALSE(model->isImporting());
    EXPECT_TRUE(model->canImport());
    EXPECT_EQ(model->importError(), u"This file contains no audio."_s);
}

TEST_F(RecordScreenModelTest, Import_WithholdsTheStartUntilItEnds)
{
    // Given a launcher ready to start
    const auto model = makeModel();
    ASSERT_TRUE(model->canStart());
    QSignalSpy canStart(model.get(), &RecordScreenModel::canStartChanged);

    // When an import runs
    model->importFile(QUrl::fromLocalFile(u"/tmp/memo.m4a"_s));

    // Then Start is withheld, and Ctrl+R does not start either, until the import ends
    EXPECT_FALSE(model->canStart());
    model->beginRecording();
    EXPECT_TRUE(startedModes.isEmpty());
    pendingImport(std::nullopt);
    EXPECT_TRUE(model->canStart());
    EXPECT_EQ(canStart.count(), 2);
}

TEST_F(RecordScreenModelTest, Import_FilterListsTheSupportedExtensions)
{
    // Given a model
    const auto model = makeModel();

    // When the picker asks for its filter
    const QStringList filters = model->importNameFilters();

    // Then it offers every extension the importer reads
    ASSERT_EQ(filters.size(), 1);
    for (const QString& extension : AudioImporter::supportedExtensions())
        EXPECT_TRUE(filters.first().contains(u"*."_s + extension + u' ') || filters.first().contains(u"*."_s + extension + u')'))
            << extension.toStdString();
}

TEST_F(RecordScreenModelTest, Import_PickerOpensAtHomeThenWhereTheLastFileWas)
{
    // Given a model whose picker has not been used
    const auto model = makeModel();
    EXPECT_EQ(model->importFolder(), QUrl::fromLocalFile(QDir::homePath()));
    QSignalSpy folder(model.get(), &RecordScreenModel::importFolderChanged);

    // When a file from another folder is imported
    model->importFile(QUrl::fromLocalFile(u"/srv/recordings/memo.m4a"_s));
    pendingImport(std::nullopt);

    // Then the next import starts in that file's folder
    EXPECT_EQ(model->importFolder(), QUrl::fromLocalFile(u"/srv/recordings"_s));
    EXPECT_EQ(folder.count(), 1);
}

struct MeterCase {
    const char* name;
    bool launcherVisible;
    bool appActive;
    bool recording;
    bool shown;
};

class RecordScreenModelMeterTest : public RecordScreenModelTest, public ::testing::WithParamInterface<MeterCase> {};

TEST_P(RecordScreenModelMeterTest, Meter_RunsOnlyWhenUseful)
{
    // Given a model with microphones
    const MeterCase& c = GetParam();
    const auto model = makeModel();

    // When the screen is in the state of the case
    model->setLauncherVisible(c.launcherVisible);
    model->setAppActive(c.appActive);
    model->setRecordingRunning(c.recording);

    // Then the meter runs only when the launcher shows in the active app and nothing records
    EXPECT_EQ(model->meterShown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(RecordScreen, RecordScreenModelMeterTest,
                         ::testing::Values(MeterCase{"onScreen", true, true, false, true},
                                           MeterCase{"hidden", false, true, false, false},
                                           MeterCase{"inBackground", true, false, false, false},
                                           MeterCase{"whileRecording", true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordScreenModelTest, Consent_NotAsked_StartsAtOnceWithoutConsent)
{
    // Given a consent decision that does not ask
    consentContext = RecordingConsentContext{false, false, u"Notice"_s, {}};
    const auto model = makeModel();

    // When the user starts
    model->beginRecording();

    // Then the owner starts without consent and no sheet shows
    ASSERT_EQ(startedModes.size(), 1);
    EXPECT_EQ(startedConsents.front(), std::nullopt);
    EXPECT_EQ(model->consentSheet(), nullptr);
}

TEST_F(RecordScreenModelTest, Consent_Asked_NothingStartsUntilTheUserDecides)
{
    // Given a consent decision that asks, with the meter on the launcher
    consentContext = RecordingConsentContext{true, false, u"We record this meeting."_s, {u"ana@example.com"_s}};
    const auto model = makeModel();
    model->setLauncherVisible(true);
    QSignalSpy sheetChanged(model.get(), &RecordScreenModel::consentSheetChanged);

    // When the user starts
    model->beginRecording();

    // Then the sheet shows the notice, nothing starts, the meter stays and Start is not offered twice
    ASSERT_NE(model->consentSheet(), nullptr);
    EXPECT_EQ(model->consentSheet()->noticeText(), u"We record this meeting."_s);
    EXPECT_TRUE(model->consentSheet()->canSkip());
    EXPECT_EQ(sheetChanged.count(), 1);
    EXPECT_TRUE(startedModes.isEmpty());
    EXPECT_TRUE(model->meterShown());
    EXPECT_FALSE(model->canStart());
    model->beginRecording();
    EXPECT_TRUE(startedModes.isEmpty());
}

TEST_F(RecordScreenModelTest, Consent_Decisions)
{
    struct Case {
        const char* name;
        bool required;
        std::function<void(RecordScreenModel&)> decide;
        bool starts;
        std::optional<QString> consentMethod; // of the start, when it starts
        bool sheetStays;
        int cancellations;
    };
    const QList<Case> cases{
        {"skip when optional starts without consent", false, [](RecordScreenModel& m) { m.skipConsent(); }, true,
         std::nullopt, false, 0},
        {"skip when required does nothing", true, [](RecordScreenModel& m) { m.skipConsent(); }, false, std::nullopt,
         true, 0},
        {"confirm without a method does nothing", true, [](RecordScreenModel& m) { m.confirmConsent(); }, false,
         std::nullopt, true, 0},
        {"confirm with a method starts with consent", true,
         [](RecordScreenModel& m) {
             m.consentSheet()->chooseMethod(u"spoken"_s);
             m.confirmConsent();
         },
         true, u"spoken"_s, false, 0},
        {"cancel drops the start and forgets the title", false, [](RecordScreenModel& m) { m.cancelConsent(); }, false,
         std::nullopt, false, 1},
    };
    for (const Case& c : cases) {
        // Given the sheet asking before a start
        startedModes.clear();
        startedConsents.clear();
        consentCancellations = 0;
        consentContext = RecordingConsentContext{true, c.required, u"Notice"_s, {}};
        const auto model = makeModel();
        model->chooseMode(Mode::InPerson);
        model->beginRecording();
        ASSERT_NE(model->consentSheet(), nullptr) << c.name;

        // When the user decides
        c.decide(*model);

        // Then the start follows the decision
        EXPECT_EQ(startedModes.size(), c.starts ? 1 : 0) << c.name;
        if (c.starts) {
            EXPECT_EQ(startedModes.front(), MeetingMode::inPerson) << c.name;
            const std::optional<MeetingConsent>& consent = startedConsents.front();
            EXPECT_EQ(consent.has_value(), c.consentMethod.has_value()) << c.name;
            if (consent && c.consentMethod) {
                EXPECT_EQ(consent->method, *c.consentMethod) << c.name;
                EXPECT_EQ(consent->noticeText, u"Notice"_s) << c.name;
                EXPECT_EQ(consent->at, QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC)) << c.name;
            }
            EXPECT_TRUE(model->isStarting()) << c.name;
        }
        EXPECT_EQ(model->consentSheet() != nullptr, c.sheetStays) << c.name;
        EXPECT_EQ(consentCancellations, c.cancellations) << c.name;
        if (!c.starts && !c.sheetStays) {
            EXPECT_TRUE(model->canStart()) << c.name;
        }
        model->cancelConsent();
        pendingStart = nullptr;
    }
}

TEST_F(RecordScreenModelTest, Consent_CancelWithoutSheet_ForgetsNothing)
{
    // Given no sheet
    const auto model = makeModel();

    // When a cancel arrives anyway (the popup closing after a confirm)
    model->cancelConsent();

    // Then the owner is not told to forget its title
    EXPECT_EQ(consentCancellations, 0);
}

TEST_F(RecordScreenModelTest, Consent_ParkedStartDiesWithTheModel)
{
    // Given a start parked behind the sheet
    consentContext = RecordingConsentContext{true, false, u"Notice"_s, {}};
    auto model = makeModel();
    model->beginRecording();

    // When the screen's model goes before the user decides, and the flow completes later
    model.reset();
    consentFlow.complete(std::nullopt);

    // Then nothing starts
    EXPECT_TRUE(startedModes.isEmpty());
}

} // namespace
} // namespace tessaro

namespace tessaro {
namespace {

TEST_F(RecordScreenModelTest, InterviewMode_IsOffUntilTurnedOnAndIsKept)
{
    // Given
    auto model = makeModel();
    QSignalSpy changed(model.get(), &RecordScreenModel::interviewModeChanged);
    EXPECT_FALSE(model->interviewMode());

    // When
    model->setInterviewMode(true);
    model->setInterviewMode(true);

    // Then the preference holds it for the next screen too
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(QSettings().value(QStringLiteral("record.interviewMode")).toBool());
    EXPECT_TRUE(makeModel()->interviewMode());
    model->setInterviewMode(false);
    EXPECT_FALSE(makeModel()->interviewMode());
}

} // namespace
} // namespace tessaro
