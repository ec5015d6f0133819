#include "recording/view/LiveMarkerListModel.h"

#include "recording/tests/LiveSessionFixture.h"
#include "store/RawValue.h"

#include <QAbstractItemModelTester>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using Phase = RecordingViewModel::Phase;

/// The kinds of the rows, top first.
QStringList rowKinds(const LiveMarkerListModel& model)
{
    QStringList kinds;
    for (int row = 0; row < model.rowCount(); ++row)
        kinds << model.data(model.index(row), LiveMarkerListModel::KindRole).toString();
    return kinds;
}

/// One step of a session as the user drives it.
enum class Step { markImportant, markTask, markNote, pause, resume, beat, stop, discard };

struct FollowCase {
    const char* name;
    std::vector<Step> steps;
    QStringList rows; ///< kinds, newest first
};

class LiveMarkerListModelTest : public testing::LiveSessionFixture, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(LiveMarkerListModelTest, LiveMarkerListModel_Follow_ShowsTheSessionsMarkersNewestFirst)
{
    // Given a recording session and a model watched by a tester from before its first marker
    auto session = makeSession(MeetingMode::inPerson);
    LiveMarkerListModel model(*session);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    session->start();
    ASSERT_EQ(session->phase(), Phase::recording);

    // When the case's steps run
    for (const Step step : GetParam().steps) {
        switch (step) {
        case Step::markImportant: session->addMarker(MarkerKind::important); break;
        case Step::markTask: session->addMarker(MarkerKind::task); break;
        case Step::markNote: session->addMarker(MarkerKind::note, u"Budget"_s); break;
        case Step::pause: session->pause(); break;
        case Step::resume: session->resume(); break;
        case Step::beat: beats(1); break;
        case Step::stop: session->stop(); break;
        case Step::discard: session->discard(); break;
        }
    }

    // Then the rows are the session's markers, newest first
    EXPECT_EQ(rowKinds(model), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiveMarkerListModelTest,
    ::testing::Values(
        FollowCase{"none", {}, {}},
        FollowCase{"newestFirst", {Step::markImportant, Step::beat, Step::markTask, Step::markNote},
                   {u"note"_s, u"task"_s, u"important"_s}},
        FollowCase{"whilePaused", {Step::markImportant, Step::pause, Step::markTask, Step::resume},
                   {u"task"_s, u"important"_s}},
        FollowCase{"afterStopIgnored", {Step::markTask, Step::stop, Step::markImportant}, {u"task"_s}},
        FollowCase{"discardEmpties", {Step::markTask, Step::markImportant, Step::discard}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct KindCase {
    MarkerKind kind;
    const char* title;
    const char* symbol;
    const char* colorToken;
};

class LiveMarkerListModelKindTest : public testing::LiveSessionFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(LiveMarkerListModelKindTest, LiveMarkerListModel_Roles_DescribeTheKindAndMoment)
{
    // Given a session recording for 65 seconds
    auto session = makeSession(MeetingMode::inPerson);
    LiveMarkerListModel model(*session);
    session->start();
    beats(130);

    // When a marker of the case's kind is added
    session->addMarker(GetParam().kind);

    // Then its row names the kind, its symbol, its colour and its moment
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex row = model.index(0);
    EXPECT_EQ(model.data(row, LiveMarkerListModel::TitleRole).toString(), QString::fromUtf8(GetParam().title));
    EXPECT_EQ(model.data(row, LiveMarkerListModel::SymbolRole).toString(), QString::fromUtf8(GetParam().symbol));
    EXPECT_EQ(model.data(row, LiveMarkerListModel::ColorTokenRole).toString(), QString::fromUtf8(GetParam().colorToken));
    EXPECT_DOUBLE_EQ(model.data(row, LiveMarkerListModel::OffsetRole).toDouble(), 65.0);
    EXPECT_EQ(model.data(row, LiveMarkerListModel::OffsetTextRole).toString(), u"01:05"_s);
    EXPECT_EQ(model.data(row, LiveMarkerListModel::MarkerIdRole).toString(),
              session->liveMarkers().front().id.toString(QUuid::WithoutBraces));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LiveMarkerListModelKindTest,
                         ::testing::Values(KindCase{MarkerKind::important, "Important", "star.fill", "brass"},
                                           KindCase{MarkerKind::task, "Task", "checklist", "ultramarine"},
                                           KindCase{MarkerKind::decision, "Decision", "checkmark.seal", "done"},
                                           KindCase{MarkerKind::question, "Question", "questionmark.circle", "warning"},
                                           KindCase{MarkerKind::followUp, "Follow-up", "arrow.uturn.forward", "accent"},
                                           KindCase{MarkerKind::note, "Note", "note.text", "textSecondary"}),
                         [](const auto& info) { return rawValue(info.param.kind).toStdString(); });

} // namespace
} // namespace tessaro
