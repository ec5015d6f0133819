#include "store/CalendarEventRef.h"
#include "store/MeetingEnums.h"
#include "store/MeetingInsights.h"
#include "store/PipelineErrorKinds.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

template <class E>
QStringList rawValues()
{
    QStringList values;
    for (E value : allCases<E>())
        values << rawValue(value);
    return values;
}

TEST(MeetingEnums_StoredStrings, KeepTheirInnerCapitals)
{
    EXPECT_EQ(rawValues<MeetingStatus>(),
              (QStringList{u"scheduled"_s, u"recording"_s, u"paused"_s, u"processingTranscription"_s,
                           u"processingAI"_s, u"ready"_s, u"failed"_s}));
    EXPECT_EQ(rawValues<MeetingMode>(), (QStringList{u"videoCall"_s, u"inPerson"_s}));
    EXPECT_EQ(rawValues<AIProcessingModel>(), (QStringList{u"onDevice"_s, u"privateCloudCompute"_s, u"mixed"_s}));
    EXPECT_EQ(rawValues<Priority>(), (QStringList{u"low"_s, u"medium"_s, u"high"_s}));
    EXPECT_EQ(rawValues<RecordingKind>(),
              (QStringList{u"workMeeting"_s, u"talk"_s, u"interview"_s, u"lecture"_s, u"oneOnOne"_s}));
}

TEST(MeetingEnums_FromRawValue, MatchesExactlyOrNotAtAll)
{
    struct Case {
        const char* name;
        QString text;
        bool found;
    };
    const Case cases[] = {
        {"exact", u"processingAI"_s, true},         {"lower case", u"processingai"_s, false},
        {"capital first", u"ProcessingAI"_s, false}, {"empty", u""_s, false},
        {"trailing space", u"ready "_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fromRawValue<MeetingStatus>(c.text).has_value(), c.found) << c.name;
    EXPECT_FALSE(fromRawValue<MeetingMode>(u"videocall"_s));
    EXPECT_FALSE(fromRawValue<RecordingKind>(u"OneOnOne"_s));
    EXPECT_FALSE(fromRawValue<Speaker>(u""_s));
    EXPECT_FALSE(fromRawValue<TrackKind>(u""_s));
    EXPECT_FALSE(fromRawValue<AIProcessingModel>(u""_s));
    EXPECT_FALSE(fromRawValue<Priority>(u""_s));
}

TEST(MeetingEnums_Json, DecodesStoredStringsAndRejectsOthers)
{
    EXPECT_EQ(enumFromJson<RecordingKind>(QJsonValue(u"lecture"_s)), RecordingKind::lecture);
    EXPECT_FALSE(enumFromJson<RecordingKind>(QJsonValue(u"seminar"_s)));
    EXPECT_FALSE(enumFromJson<RecordingKind>(QJsonValue(3)));
    EXPECT_EQ(toJson(MeetingMode::videoCall), QJsonValue(u"videoCall"_s));
}

TEST(MeetingEnums_RecordingKind, OnlyTalksAndLecturesArePresentations)
{
    EXPECT_TRUE(isPresentation(RecordingKind::talk));
    EXPECT_TRUE(isPresentation(RecordingKind::lecture));
    EXPECT_FALSE(isPresentation(RecordingKind::interview));
    EXPECT_FALSE(isPresentation(RecordingKind::oneOnOne));
    EXPECT_FALSE(isPresentation(RecordingKind::workMeeting));
}

TEST(MeetingEnums_Labels, UseTheLinuxNames)
{
    EXPECT_EQ(displayName(AIProcessingModel::onDevice), u"Processed on device"_s);
    EXPECT_EQ(displayName(AIProcessingModel::privateCloudCompute), u"Processed in Cloud AI"_s);
    EXPECT_EQ(speakerLabel(Speaker::me), u"You"_s);
    EXPECT_EQ(speakerLabel(Speaker::remote), u"Others"_s);
    EXPECT_EQ(speakerLabel(Speaker::unknown), u"Speaker"_s);
    EXPECT_EQ(displayName(FollowUpKind::followUp), displayName(TimelineEntryKind::followUp));
    EXPECT_EQ(displayName(FollowUpKind::followUp), u"Follow-up"_s);
}

TEST(MeetingEnums_ProcessingErrorKind, ListsEighteenCasesEndingWithUnknown)
{
    const auto kinds = allCases<ProcessingErrorKind>();
    ASSERT_EQ(kinds.size(), 18u);
    EXPECT_EQ(rawValue(kinds.back()), u"unknown"_s);
    EXPECT_EQ(rawValue(kinds.front()), u"contextTooLong"_s);
}

} // namespace
} // namespace tessaro
