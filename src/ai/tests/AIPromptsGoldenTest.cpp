#include "ai/AIPrompts.h"
#include "ai/PromptContextBlocks.h"
#include "ai/tests/GoldenFiles.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace tessaro;
using namespace tessaro::AIPrompts;
using namespace Qt::StringLiterals;

namespace {

// Every prompt text compared with its golden file in tests/data/prompts (the file's final line
// feed is not part of the text). A difference is shown as a unified diff; TESSARO_UPDATE_GOLDEN=1
// rewrites the files.

const QString transcript =
    u"[00:05] Ana: Buenos días, empezamos con el presupuesto.\n[00:12] Ben: Recortamos marketing un 10%."_s;

std::vector<ValidTimelineEntry> sampleChapters()
{
    return {{0, u"Presupuesto del trimestre"_s, TimelineEntryKind::topic, u"Se revisan\nlas cifras."_s},
            {3725, u"Contratación"_s, TimelineEntryKind::topic, u"  "_s}};
}

struct GoldenRow {
    const char* name;
    std::function<QString()> prompt;
};

void PrintTo(const GoldenRow& row, std::ostream* out)
{
    *out << row.name;
}

QString goldenDir()
{
    return QStringLiteral(TESSARO_AI_TEST_DATA) + u"/prompts"_s;
}

class AIPromptsGoldenTest : public ::testing::TestWithParam<GoldenRow> {};

TEST_P(AIPromptsGoldenTest, Prompt_MatchesItsGoldenFile)
{
    const QString name = QString::fromLatin1(GetParam().name);
    const QString actual = GetParam().prompt();
    EXPECT_TRUE(tessaro::testing::matchesGoldenFileAt(goldenDir() + u'/' + name + u".txt"_s, actual + u'\n'));
}

const std::vector<GoldenRow> goldenRows{
        GoldenRow{"default-summary", [] { return defaultPrompt(PromptKind::summary); }},
        GoldenRow{"default-minutes", [] { return defaultPrompt(PromptKind::minutes); }},
        GoldenRow{"default-action-items", [] { return defaultPrompt(PromptKind::actionItems); }},
        GoldenRow{"default-decisions", [] { return defaultPrompt(PromptKind::decisions); }},
        GoldenRow{"chunk-notes", [] { return chunkNotesPrompt(transcript, 0, 3); }},
        GoldenRow{"insights-work-meeting", [] { return insightsPrompt(transcript, u"es"_s, RecordingKind::workMeeting); }},
        GoldenRow{"insights-talk", [] { return insightsPrompt(transcript, std::nullopt, RecordingKind::talk); }},
        GoldenRow{"takeaways-lecture", [] { return takeawaysPrompt(transcript, u"pt_PT"_s, RecordingKind::lecture); }},
        GoldenRow{"follow-ups", [] { return followUpsPrompt(transcript, u"zh_TW"_s); }},
        GoldenRow{"quotes", [] { return quotesPrompt(transcript); }},
        GoldenRow{"chapters-unknown-duration",
                  [] { return chaptersPrompt(transcript, u"es"_s, std::nullopt, RecordingKind::workMeeting); }},
        GoldenRow{"chapters-talk-over-an-hour",
                  [] { return chaptersPrompt(transcript, u"en"_s, 3725.9, RecordingKind::talk); }},
        GoldenRow{"chapters-short-recording",
                  [] { return chaptersPrompt(transcript, u"ko"_s, 400.0, RecordingKind::interview); }},
        GoldenRow{"chapter-list-block", [] { return chapterListBlock(sampleChapters(), transcript); }},
        GoldenRow{"key-points-lecture",
                  [] { return keyPointsPrompt(chapterListBlock(sampleChapters(), transcript), u"en"_s, RecordingKind::lecture); }},
        GoldenRow{"title", [] { return titlePrompt(transcript, u"ja"_s); }},
        GoldenRow{"title-word-limit-reminder", [] { return titleWordLimitReminder(); }},
        GoldenRow{"minutes-kind-note-talk", [] { return minutesKindNote(RecordingKind::talk); }},
        GoldenRow{"presentation-note-lecture", [] { return presentationNote(RecordingKind::lecture); }},
        GoldenRow{"marked-moments",
                  [] {
                      const std::vector<MarkedMomentGroup> groups{
                          {{{MarkerKind::decision, 75, u"Budget approved"_s, std::nullopt, false},
                            {MarkerKind::important, 100, std::nullopt, u"ignored here"_s, false}},
                           u"[01:10] Ana: Aprobamos el presupuesto.\n[01:38] Ben: Esto es clave."_s},
                          {{{MarkerKind::question, 3725.9, QString(61, u'q'), std::nullopt, false}}, QString()},
                      };
                      return markedMomentsPrompt(groups, 3, u"de"_s);
                  }},
        GoldenRow{"marker-hints-block",
                  [] {
                      return *markerHintsBlock({{MarkerKind::important, 5, u"Budget"_s,
                                                 u"Buenos días, empezamos con el presupuesto."_s, false},
                                                {MarkerKind::task, 12, std::nullopt, u"Recortamos marketing un 10%."_s, true}});
                  }},
        GoldenRow{"vocabulary-block",
                  [] { return *vocabularyBlock({{u"Orvanta"_s, u"the company"_s}, {u"Kubernetes"_s, std::nullopt}}); }},
        GoldenRow{"reference-documents-block",
                  [] {
                      return *referenceDocumentsBlock({{u"plan.pdf"_s, 1, u"Calendario de contratación del equipo"_s},
                                                       {u"plan.pdf"_s, 2, u"Presupuesto de marketing para el trimestre"_s}},
                                                      u"presupuesto marketing"_s, 2000);
                  }},
        GoldenRow{"marked-moments-instruction",
                  [] {
                      return markedMomentsInstruction(
                          {{MarkerKind::important, 5, u"Budget"_s, std::nullopt, false},
                           {MarkerKind::decision, 75, std::nullopt, u"Buenos días, empezamos con el presupuesto."_s, false}},
                          requiredMarkerKinds());
                  }},
};

INSTANTIATE_TEST_SUITE_P(
    Prompts, AIPromptsGoldenTest, ::testing::ValuesIn(goldenRows),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(AIPromptsGolden, EveryGoldenFile_HasItsRow)
{
    // A golden file without a row would never be compared.
    QStringList rows;
    for (const GoldenRow& row : goldenRows)
        rows.append(QString::fromLatin1(row.name) + u".txt"_s);
    rows.sort();
    EXPECT_EQ(QDir(goldenDir()).entryList({u"*.txt"_s}, QDir::Files, QDir::Name), rows);
}

} // namespace
