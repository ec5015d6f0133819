#include "meetings/testing/FixtureMeetings.h"

#include "processing/PipelineErrorDetail.h"
#include "processing/PipelineErrorReport.h"

#include "store/MeetingDocument.h"
#include "store/MeetingPhoto.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <array>

namespace tessaro::testing {

using namespace Qt::StringLiterals;

namespace {

constexpr double processedSeconds = 24 * 60;
constexpr double longSeconds = 3 * 60 * 60;

struct Line {
    qint64 speaker;
    const char* text;
};

// A roadmap review between the user, a named product lead and an engineer known only by number.
constexpr std::array<Line, FixtureMeetings::processedSegmentCount> roadmapLines{{
    {FixtureSpeakers::you, "Good morning everyone, let's start with the roadmap for the second quarter."},
    {FixtureSpeakers::named, "Thanks. The big item is still the Atlas mobile launch, planned for the twelfth of May."},
    {FixtureSpeakers::unnamed, "From the engineering side the sync engine is done, but offline mode still needs work."},
    {FixtureSpeakers::you, "How much work are we talking about? Days or weeks?"},
    {FixtureSpeakers::unnamed, "About two weeks, if nobody pulls the team into support."},
    {FixtureSpeakers::named, "Then the launch date is at risk. Can we ship offline mode as a beta?"},
    {FixtureSpeakers::you, "I'd rather ship it as a beta than move the whole launch."},
    {FixtureSpeakers::unnamed, "A beta flag is easy. We already have the switch in the settings screen."},
    {FixtureSpeakers::named, "Good. Let's decide that offline mode ships as a beta on the twelfth of May."},
    {FixtureSpeakers::you, "Agreed. Next topic: the pricing page."},
    {FixtureSpeakers::named, "Marketing wants three plans: Free, Team and Enterprise."},
    {FixtureSpeakers::unnamed, "The billing service only supports two plans today."},
    {FixtureSpeakers::you, "What would it take to add the third one?"},
    {FixtureSpeakers::unnamed, "A week for billing and a few days for the invoices."},
    {FixtureSpeakers::named, "Then Enterprise stays on a contact form for now, and we add the plan in June."},
    {FixtureSpeakers::you, "That works. Who talks to marketing about the page?"},
    {FixtureSpeakers::named, "I will. I'll send them the new copy by Friday."},
    {FixtureSpeakers::you, "Important point: the budget for the launch campaign is capped at forty thousand euros."},
    {FixtureSpeakers::named, "Understood. The agency quoted forty-five, so we have to cut something."},
    {FixtureSpeakers::unnamed, "Could we drop the printed material? Nobody reads it."},
    {FixtureSpeakers::named, "That saves about six thousand. I'll check with the agency."},
    {FixtureSpeakers::you, "Next: hiring. We still need a second mobile engineer."},
    {FixtureSpeakers::unnamed, "We interviewed three people last week; one of them was very strong."},
    {FixtureSpeakers::you, "Can you send me her profile today?"},
    {FixtureSpeakers::unnamed, "Sure, right after this meeting."},
    {FixtureSpeakers::named, "What about quality assurance for the launch? Do we have enough testers?"},
    {FixtureSpeakers::unnamed, "We have two testers, and the beta group of fifty customers."},
    {FixtureSpeakers::you, "Let's invite the beta group on the twenty-eighth of April."},
    {FixtureSpeakers::named, "Who owns the invitation e-mail?"},
    {FixtureSpeakers::you, "I'll write it and share the draft on Monday."},
    {FixtureSpeakers::unnamed, "One open question: do we support Android tablets at launch?"},
    {FixtureSpeakers::named, "I don't know yet. Let's look at the usage numbers first."},
    {FixtureSpeakers::you, "Let's keep that open and come back to it next week."},
    {FixtureSpeakers::unnamed, "Another risk: the app store review can take up to a week."},
    {FixtureSpeakers::named, "Then we submit the build on the fifth of May at the latest."},
    {FixtureSpeakers::you, "Decision: the release candidate is frozen on the first of May."},
    {FixtureSpeakers::unnamed, "Fine by me. I'll tell the team this afternoon."},
    {FixtureSpeakers::named, "Let's meet again next Wednesday to check the progress."},
    {FixtureSpeakers::you, "Perfect. Thanks everyone, good meeting."},
    {FixtureSpeakers::unnamed, "Thanks, see you next week."},
}};

// The follow-up a week later: the same launch, the same people.
constexpr std::array<Line, 12> followUpLines{{
    {FixtureSpeakers::you, "Quick follow-up on the Atlas mobile launch."},
    {FixtureSpeakers::named, "Offline mode is in the beta build, behind the flag as we decided."},
    {FixtureSpeakers::unnamed, "The release candidate is ready for the freeze on the first of May."},
    {FixtureSpeakers::you, "Great. How is the pricing page going?"},
    {FixtureSpeakers::named, "Marketing has the new copy; Enterprise stays on the contact form."},
    {FixtureSpeakers::you, "And the launch campaign budget?"},
    {FixtureSpeakers::named, "We dropped the printed material, so we're at thirty-nine thousand euros."},
    {FixtureSpeakers::unnamed, "The usage numbers show few Android tablets, so we skip them at launch."},
    {FixtureSpeakers::you, "Then tablets move to the summer release."},
    {FixtureSpeakers::named, "The beta invitations went out to all fifty customers."},
    {FixtureSpeakers::unnamed, "We have twelve bug reports so far, none of them blocking."},
    {FixtureSpeakers::you, "Good. Let's keep the launch date."},
}};

// A design critique whose transcript was saved but whose minutes were not written.
constexpr std::array<Line, 10> critiqueLines{{
    {FixtureSpeakers::you, "Let's look at the new onboarding screens."},
    {FixtureSpeakers::named, "The first screen has too much text; people skip it."},
    {FixtureSpeakers::unnamed, "We could replace the paragraph with three short illustrations."},
    {FixtureSpeakers::you, "I like that. What about the colour contrast on the buttons?"},
    {FixtureSpeakers::named, "It fails the accessibility check in the dark theme."},
    {FixtureSpeakers::unnamed, "I'll darken the outline and test it again."},
    {FixtureSpeakers::you, "And the progress dots at the bottom?"},
    {FixtureSpeakers::named, "They stay, but bigger, so they are easier to tap."},
    {FixtureSpeakers::unnamed, "I'll have new mock-ups ready by Thursday."},
    {FixtureSpeakers::you, "Great, thanks both."},
}};

constexpr const char* checklistText =
    "Atlas launch checklist\n"
    "1. Freeze the release candidate on 1 May.\n"
    "2. Submit the build to the app store by 5 May.\n"
    "3. Invite the beta group of fifty customers on 28 April.\n"
    "4. Publish the pricing page with the Free and Team plans.\n";

constexpr const char* whiteboardText = "LAUNCH 12 MAY\nOffline = beta\nBudget 40k";

/// A photo of a whiteboard: white board, dark marker lines and the launch notes.
QByteArray whiteboardJpeg()
{
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor(0xf4, 0xf4, 0xee));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1d, 0x3a, 0x8a), 6));
    painter.drawRect(40, 40, 720, 520);
    QFont font = painter.font();
    font.setPixelSize(64);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(60, 80, 680, 120), Qt::AlignCenter, u"LAUNCH 12 MAY"_s);
    font.setPixelSize(44);
    painter.setFont(font);
    painter.setPen(QColor(0xb3, 0x36, 0x2f));
    painter.drawText(QRect(60, 240, 680, 80), Qt::AlignCenter, u"Offline = beta"_s);
    painter.drawText(QRect(60, 340, 680, 80), Qt::AlignCenter, u"Budget 40k"_s);
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return jpeg;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QString trackPath(const Meeting& meeting, const QString& file)
{
    return meeting.id.toString(QUuid::WithoutBraces).toUpper() + u'/' + file;
}

std::shared_ptr<Meeting> newMeeting(const QString& title, const QDateTime& start, double seconds, MeetingStatus status)
{
    auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), title, start, start.addMSecs(qint64(seconds * 1000)),
                                             MeetingMode::inPerson, status, std::nullopt, u"en-US"_s, std::nullopt,
                                             false);
    meeting->createdAt = start;
    meeting->updatedAt = start.addMSecs(qint64(seconds * 1000));
    meeting->setLanguageSource(LanguageSource::detected);
    return meeting;
}

// One microphone in the room: the voices are told apart by diarization, the user among them by
// speaker index.
void addRecording(Meeting& meeting, double seconds)
{
    auto recording = std::make_shared<Recording>(QUuid::createUuid(), meeting.startedAt,
                                                 meeting.startedAt.addMSecs(qint64(seconds * 1000)), seconds,
                                                 std::nullopt);
    recording->tracksStorage.append(std::make_shared<AudioTrack>(
        QUuid::createUuid(), TrackKind::microphone, trackPath(meeting, u"mic.caf"_s), u"caf"_s, 48000, 1));
    meeting.recordingsStorage.append(std::move(recording));
}

template <std::size_t N>
void addTranscript(Meeting& meeting, const std::array<Line, N>& lines, int count, double seconds)
{
    const double slot = seconds / count;
    for (int i = 0; i < count; ++i) {
        const Line& line = lines[std::size_t(i) % N];
        QString text = QString::fromUtf8(line.text);
        // Repeated lines of a long meeting say where they fall, so that no two segments read alike.
        if (count > int(N))
            text = text + u" (round %1)"_s.arg(i / int(N) + 1);
        const double start = i * slot;
        meeting.segmentsStorage.append(std::make_shared<TranscriptSegment>(
            QUuid::createUuid(), text, start, start + slot * 0.9, Speaker::unknown, line.speaker, false));
    }
}

void nameSpeakers(Meeting& meeting)
{
    meeting.meSpeakerIndex = FixtureSpeakers::you;
    meeting.setSpeakerNames({{FixtureSpeakers::named, FixtureSpeakers::namedSpeakerName()}});
}

void addRoadmapDeliverables(Meeting& meeting, double seconds)
{
    // Offsets below are fractions of the meeting, so the long meeting spreads them alike.
    const auto at = [seconds](double fraction) { return fraction * seconds; };

    meeting.summary.set(std::make_shared<Summary>(
        QUuid::createUuid(),
        u"The team keeps the Atlas mobile launch on 12 May, shipping offline mode as a beta. Enterprise pricing "
        u"waits until June, the campaign budget is capped at €40,000 and the release candidate freezes on 1 May."_s,
        QStringList{u"Offline mode ships as a beta behind a flag on 12 May."_s,
                    u"Pricing page launches with Free and Team; Enterprise uses a contact form until June."_s,
                    u"Launch campaign capped at €40,000; printed material likely dropped."_s,
                    u"A second mobile engineer is still needed; one strong candidate."_s,
                    u"Release candidate frozen on 1 May; build submitted by 5 May."_s},
        false));

    auto minutes = std::make_shared<Minutes>(
        QUuid::createUuid(), u"Quarterly roadmap review"_s,
        QStringList{u"You"_s, FixtureSpeakers::namedSpeakerName(), u"Speaker 3"_s},
        QStringList{u"Offline mode ships as a beta on 12 May."_s, u"Release candidate frozen on 1 May."_s},
        u"Next check-in on Wednesday."_s);
    const std::array<std::pair<QString, QStringList>, 4> topics{{
        {u"Atlas mobile launch"_s, {u"Launch stays on 12 May."_s, u"Offline mode needs two more weeks."_s}},
        {u"Pricing page"_s, {u"Three plans wanted by marketing."_s, u"Billing supports two plans today."_s}},
        {u"Launch campaign budget"_s, {u"Capped at €40,000."_s, u"Agency quoted €45,000."_s}},
        {u"Hiring and quality assurance"_s, {u"Second mobile engineer needed."_s, u"Beta group of fifty customers."_s}},
    }};
    qint64 order = 0;
    for (const auto& [title, points] : topics)
        minutes->topicsStorage.append(std::make_shared<Topic>(QUuid::createUuid(), title, points, order++));
    meeting.minutes.set(std::move(minutes));

    const QDateTime friday = meeting.startedAt.addDays(2);
    meeting.actionItemsStorage.append(std::make_shared<ActionItem>(
        QUuid::createUuid(), u"Send the new pricing copy to marketing"_s, FixtureSpeakers::namedSpeakerName(), friday,
        Priority::high, false));
    meeting.actionItemsStorage.append(std::make_shared<ActionItem>(
        QUuid::createUuid(), u"Check with the agency about dropping printed material"_s,
        FixtureSpeakers::namedSpeakerName(), std::nullopt, Priority::medium, false));
    meeting.actionItemsStorage.append(std::make_shared<ActionItem>(
        QUuid::createUuid(), u"Send the candidate's profile"_s, u"Speaker 3"_s, meeting.startedAt, Priority::medium,
        true));
    meeting.actionItemsStorage.append(std::make_shared<ActionItem>(
        QUuid::createUuid(), u"Draft the beta invitation e-mail"_s, u"You"_s, meeting.startedAt.addDays(5),
        Priority::low, false));

    meeting.decisionsStorage.append(std::make_shared<Decision>(
        QUuid::createUuid(), u"Offline mode ships as a beta on 12 May"_s,
        u"Moving the whole launch costs more than a beta flag."_s, FixtureSpeakers::namedSpeakerName()));
    meeting.decisionsStorage.append(std::make_shared<Decision>(
        QUuid::createUuid(), u"Enterprise plan waits until June"_s, u"Billing supports only two plans today."_s,
        std::nullopt));
    meeting.decisionsStorage.append(std::make_shared<Decision>(
        QUuid::createUuid(), u"Release candidate frozen on 1 May"_s,
        u"App store review can take up to a week."_s, u"You"_s));

    meeting.insights.set(std::make_shared<MeetingInsights>(
        QUuid::createUuid(), QStringList{u"Do we support Android tablets at launch?"_s},
        QStringList{u"Offline mode may not be ready for the launch."_s,
                    u"App store review can take up to a week."_s},
        QStringList{FixtureSpeakers::namedSpeakerName(), u"the agency"_s}, QStringList{}, QStringList{},
        QStringList{}, false));

    meeting.followUpsStorage.append(std::make_shared<FollowUp>(
        QUuid::createUuid(), u"Progress check"_s, meeting.startedAt.addDays(7), std::nullopt,
        FollowUpKind::nextMeeting, 0));
    meeting.followUpsStorage.append(std::make_shared<FollowUp>(
        QUuid::createUuid(), u"Submit the build to the app store"_s, meeting.startedAt.addDays(48), u"Speaker 3"_s,
        FollowUpKind::deadline, 1));
    meeting.followUpsStorage.append(std::make_shared<FollowUp>(
        QUuid::createUuid(), u"Decide on Android tablet support"_s, std::nullopt,
        FixtureSpeakers::namedSpeakerName(), FollowUpKind::followUp, 2));

    meeting.keyQuotesStorage.append(std::make_shared<KeyQuote>(
        QUuid::createUuid(), u"I'd rather ship it as a beta than move the whole launch."_s, u"You"_s, at(6.0 / 40), 0));
    meeting.keyQuotesStorage.append(std::make_shared<KeyQuote>(
        QUuid::createUuid(), u"The budget for the launch campaign is capped at forty thousand euros."_s, u"You"_s,
        at(17.0 / 40), 1));

    const std::array<std::tuple<double, QString, TimelineEntryKind>, 6> entries{{
        {1.0 / 40, u"Atlas mobile launch"_s, TimelineEntryKind::topic},
        {8.0 / 40, u"Offline mode ships as a beta"_s, TimelineEntryKind::decision},
        {9.0 / 40, u"Pricing page"_s, TimelineEntryKind::topic},
        {16.0 / 40, u"Send the new pricing copy"_s, TimelineEntryKind::task},
        {30.0 / 40, u"Android tablets at launch?"_s, TimelineEntryKind::question},
        {37.0 / 40, u"Progress check next Wednesday"_s, TimelineEntryKind::followUp},
    }};
    for (const auto& [fraction, label, kind] : entries)
        meeting.timelineStorage.append(
            std::make_shared<TimelineEntry>(QUuid::createUuid(), at(fraction), label, std::nullopt, kind));

    // One marker of each kind placed by the user, then two automatic ones explained alike.
    const std::array<std::tuple<MarkerKind, double, std::optional<QString>>, 6> placed{{
        {MarkerKind::important, 17.0 / 40, u"Budget cap"_s},
        {MarkerKind::task, 16.0 / 40, std::nullopt},
        {MarkerKind::decision, 8.0 / 40, std::nullopt},
        {MarkerKind::question, 30.0 / 40, u"Android tablets?"_s},
        {MarkerKind::followUp, 37.0 / 40, std::nullopt},
        {MarkerKind::note, 22.0 / 40, u"Strong candidate"_s},
    }};
    for (const auto& [kind, fraction, note] : placed)
        meeting.markersStorage.append(std::make_shared<MeetingMarker>(QUuid::createUuid(), kind, at(fraction), note,
                                                                      MarkerSource::mac, meeting.startedAt));
    for (const double fraction : {35.0 / 40, 35.5 / 40}) {
        auto automatic = std::make_shared<MeetingMarker>(AutoMarker{at(fraction), u"decision"_s, u"keyword"_s,
                                                                    u"decision"_s});
        automatic->explanationTitle = u"Release candidate freeze"_s;
        automatic->explanationSaid = u"The release candidate is frozen on the first of May."_s;
        automatic->explanationWhy = u"A date the whole team plans around."_s;
        meeting.markersStorage.append(std::move(automatic));
    }
    meeting.aiModelRaw = rawValue(AIProcessingModel::onDevice);
}

QString encodedDetail(ProcessingErrorKind kind, PipelineErrorStage stage, const QString& model, const QDateTime& at)
{
    PipelineErrorDetail detail;
    detail.stage = stage;
    detail.kind = kind;
    detail.domain = u"tessaro"_s;
    detail.code = 1;
    detail.errorType = u"ProcessingError.%1"_s.arg(rawValue(kind));
    detail.model = model;
    detail.appState = PipelineAppState::active;
    detail.appVersion = u"1.0 (1)"_s;
    detail.osVersion = u"Debian GNU/Linux 12 (bookworm)"_s;
    detail.occurredAt = at;
    return detail.encoded().value_or(QString());
}

} // namespace

FixtureMeetings::FixtureMeetings(PersistenceStore& store, const FileStore* files)
    : m_store(store)
    , m_files(files)
{
}

void FixtureMeetings::addAttachments(Meeting& meeting)
{
    const QString folder = meeting.id.toString(QUuid::WithoutBraces).toUpper();
    const QDateTime added = meeting.endedAt.value_or(meeting.startedAt).addSecs(60);

    auto document = std::make_shared<MeetingDocument>(QUuid::createUuid(), documentName(), MeetingDocumentKind::txt,
                                                      QString::fromUtf8(checklistText), std::nullopt, added,
                                                      std::nullopt);
    document->relativePath = folder + u"/Documents/"_s + document->id.toString(QUuid::WithoutBraces) + u".txt"_s;
    auto photo = std::make_shared<MeetingPhoto>(QUuid::createUuid(), QString::fromUtf8(whiteboardText),
                                                added.addSecs(30), std::nullopt);
    photo->relativePath = folder + u'/' + MeetingPhoto::fileName(photo->id);
    if (m_files) {
        writeFile(m_files->absolutePath(*document->relativePath), QByteArray(checklistText));
        writeFile(m_files->absolutePath(*photo->relativePath), whiteboardJpeg());
    }
    meeting.documentsStorage.append(std::move(document));
    meeting.photosStorage.append(std::move(photo));
}

QDateTime FixtureMeetings::startOn(int dayOffset, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, 18).addDays(dayOffset), QTime(hour, minute));
}

std::shared_ptr<Meeting> FixtureMeetings::saved(std::shared_ptr<Meeting> meeting)
{
    m_store.context().insert(meeting);
    if (!m_store.save())
        return nullptr;
    return meeting;
}

std::shared_ptr<Meeting> FixtureMeetings::addProcessedMeeting(bool withSpeakerSuggestion)
{
    auto meeting = newMeeting(processedTitle(), startOn(0, 10), processedSeconds, MeetingStatus::ready);
    addRecording(*meeting, processedSeconds);
    addTranscript(*meeting, roadmapLines, processedSegmentCount, processedSeconds);
    nameSpeakers(*meeting);
    if (withSpeakerSuggestion) {
        meeting->setSpeakerSuggestions(
            {{FixtureSpeakers::unnamed,
              SpeakerSuggestion{QUuid::fromString(u"6f1c2a5e-8d3b-4f7a-9e21-0c4b5d6e7f80"_s), u"Marco Vidal"_s, 0.87}}});
    }
    meeting->contextNotes = u"Quarterly planning with product and engineering."_s;
    addRoadmapDeliverables(*meeting, processedSeconds);
    addAttachments(*meeting);
    return saved(std::move(meeting));
}

std::shared_ptr<Meeting> FixtureMeetings::addFollowUpMeeting()
{
    constexpr double seconds = 9 * 60;
    auto meeting = newMeeting(u"Atlas launch follow-up"_s, startOn(7, 10), seconds, MeetingStatus::ready);
    addRecording(*meeting, seconds);
    addTranscript(*meeting, followUpLines, int(followUpLines.size()), seconds);
    nameSpeakers(*meeting);
    meeting->summary.set(std::make_shared<Summary>(
        QUuid::createUuid(),
        u"The Atlas mobile launch stays on 12 May: offline mode is in the beta build, the campaign budget is at "
        u"€39,000 and Android tablets move to the summer release."_s,
        QStringList{u"Offline mode ships behind the beta flag."_s, u"Campaign budget at €39,000."_s,
                    u"Android tablets skipped at launch."_s},
        false));
    auto minutes = std::make_shared<Minutes>(QUuid::createUuid(), u"Atlas launch follow-up"_s,
                                             QStringList{u"You"_s, FixtureSpeakers::namedSpeakerName()},
                                             QStringList{u"Android tablets move to the summer release."_s},
                                             std::nullopt);
    minutes->topicsStorage.append(std::make_shared<Topic>(QUuid::createUuid(), u"Atlas mobile launch"_s,
                                                          QStringList{u"Launch date kept."_s}, 0));
    minutes->topicsStorage.append(std::make_shared<Topic>(QUuid::createUuid(), u"Launch campaign budget"_s,
                                                          QStringList{u"Printed material dropped."_s}, 1));
    meeting->minutes.set(std::move(minutes));
    meeting->decisionsStorage.append(std::make_shared<Decision>(
        QUuid::createUuid(), u"Android tablets move to the summer release"_s, std::nullopt, std::nullopt));
    meeting->actionItemsStorage.append(std::make_shared<ActionItem>(
        QUuid::createUuid(), u"Triage the beta bug reports"_s, u"Speaker 3"_s, std::nullopt, Priority::medium, false));
    meeting->aiModelRaw = rawValue(AIProcessingModel::onDevice);
    return saved(std::move(meeting));
}

std::shared_ptr<Meeting> FixtureMeetings::addTranscribingMeeting()
{
    constexpr double seconds = 32 * 60;
    auto meeting = newMeeting(u"Customer interview with Northwind"_s, startOn(8, 15), seconds,
                              MeetingStatus::processingTranscription);
    meeting->language.reset();
    meeting->languageSourceRaw.reset();
    addRecording(*meeting, seconds);
    return saved(std::move(meeting));
}

std::shared_ptr<Meeting> FixtureMeetings::addMinutesPendingMeeting()
{
    constexpr double seconds = 12 * 60;
    auto meeting = newMeeting(u"Design critique"_s, startOn(6, 14), seconds, MeetingStatus::failed);
    addRecording(*meeting, seconds);
    addTranscript(*meeting, critiqueLines, int(critiqueLines.size()), seconds);
    nameSpeakers(*meeting);
    const QString reason = failureReasonText(ProcessingErrorKind::modelNotReady, PipelineErrorStage::ai);
    meeting->failureReason = reason;
    meeting->aiPendingReason = reason;
    meeting->errorDetailStorage = encodedDetail(ProcessingErrorKind::modelNotReady, PipelineErrorStage::ai,
                                                rawValue(AIProcessingModel::onDevice), meeting->updatedAt);
    return saved(std::move(meeting));
}

std::shared_ptr<Meeting> FixtureMeetings::addFailedMeeting()
{
    constexpr double seconds = 5 * 60;
    auto meeting = newMeeting(u"Vendor call"_s, startOn(5, 9, 30), seconds, MeetingStatus::failed);
    meeting->language.reset();
    meeting->languageSourceRaw.reset();
    addRecording(*meeting, seconds);
    meeting->failureReason = failureReasonText(ProcessingErrorKind::audioUnreadable, PipelineErrorStage::transcription);
    meeting->errorDetailStorage = encodedDetail(ProcessingErrorKind::audioUnreadable, PipelineErrorStage::transcription,
                                                u"speech-transcriber (en-US)"_s, meeting->updatedAt);
    return saved(std::move(meeting));
}

std::shared_ptr<Meeting> FixtureMeetings::addThreeHourMeeting()
{
    auto meeting = newMeeting(u"Annual planning workshop"_s, startOn(1, 9), longSeconds, MeetingStatus::ready);
    addRecording(*meeting, longSeconds);
    addTranscript(*meeting, roadmapLines, longSegmentCount, longSeconds);
    nameSpeakers(*meeting);
    addRoadmapDeliverables(*meeting, longSeconds);
    return saved(std::move(meeting));
}

FixtureMeetings::Library FixtureMeetings::addLibrary()
{
    Library library;
    library.processed = addProcessedMeeting();
    library.followUp = addFollowUpMeeting();
    library.transcribing = addTranscribingMeeting();
    library.minutesPending = addMinutesPendingMeeting();
    library.failed = addFailedMeeting();
    return library;
}

} // namespace tessaro::testing
