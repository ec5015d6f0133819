#include "ai/tests/doubles/ScriptedDeliverableGenerator.h"

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

template <class T>
QCoro::Task<std::expected<T, ModelRequestError>> answered(std::expected<T, ModelRequestError> answer)
{
    co_return answer;
}

} // namespace

QString ScriptedDeliverableGenerator::name(Kind kind)
{
    static const std::array<QString, kindCount> names{
        u"classifyRecording"_s, u"summary"_s,     u"minutes"_s,  u"actionItems"_s, u"decisions"_s,
        u"insights"_s,          u"followUps"_s,   u"takeaways"_s, u"quotes"_s,     u"chapters"_s,
        u"keyPoints"_s,         u"title"_s,       u"momentExplanations"_s, u"questionCheck"_s, u"chunkNotes"_s,
    };
    return names[std::size_t(kind)];
}

std::vector<ScriptedDeliverableGenerator::Kind> ScriptedDeliverableGenerator::kinds() const
{
    std::vector<Kind> kinds;
    for (const auto& call : m_calls)
        kinds.push_back(call.kind);
    return kinds;
}

int ScriptedDeliverableGenerator::count(Kind kind) const
{
    return int(std::ranges::count(m_calls, kind, &Call::kind));
}

#define TESSARO_SCRIPTED_REQUEST(method, type)                                                                   \
    auto ScriptedDeliverableGenerator::method(QString prompt, QString instructions, std::stop_token stop) const \
        -> Result<type>                                                                                          \
    {                                                                                                            \
        return answered(answer<Kind::method>(std::move(prompt), std::move(instructions), stop));                 \
    }

TESSARO_SCRIPTED_REQUEST(classifyRecording, GenRecordingClassification)
TESSARO_SCRIPTED_REQUEST(summary, GenSummary)
TESSARO_SCRIPTED_REQUEST(minutes, MinutesDTO)
TESSARO_SCRIPTED_REQUEST(actionItems, std::vector<ActionItemDTO>)
TESSARO_SCRIPTED_REQUEST(decisions, std::vector<DecisionDTO>)
TESSARO_SCRIPTED_REQUEST(insights, GenInsights)
TESSARO_SCRIPTED_REQUEST(followUps, std::vector<FollowUpDTO>)
TESSARO_SCRIPTED_REQUEST(takeaways, GenTakeaways)
TESSARO_SCRIPTED_REQUEST(quotes, std::vector<KeyQuoteDTO>)
TESSARO_SCRIPTED_REQUEST(chapters, std::vector<TimelineEntryDTO>)
TESSARO_SCRIPTED_REQUEST(keyPoints, GenKeyPoints)
TESSARO_SCRIPTED_REQUEST(title, GenTitle)
TESSARO_SCRIPTED_REQUEST(momentExplanations, std::vector<MomentExplanationItem>)
TESSARO_SCRIPTED_REQUEST(questionCheck, GenQuestionCheck)
TESSARO_SCRIPTED_REQUEST(chunkNotes, ChunkNotesDTO)

#undef TESSARO_SCRIPTED_REQUEST

} // namespace tessaro
