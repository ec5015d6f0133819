#include "ai/FoundationModelsAIService.h"

#include "ai/MarkedMomentGroups.h"
#include "ai/PromptContextBlocks.h"
#include "ai/PromptLanguage.h"
#include "ai/WeightedLength.h"

#include <QStringList>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t maxImagePhotos = 4;
constexpr qsizetype photosTextLimit = 1500;
constexpr qsizetype documentsBudget = 2000;

QString rules(const QString& language)
{
    return QStringList{
        u"You are an assistant that writes professional, neutral meeting minutes."_s,
        u"Rules:"_s,
        u"- Write all output in "_s + language + u"."_s,
        u"- Be concise. Never invent information that is not in the transcript."_s,
        u"- If something is unknown, omit it instead of guessing."_s,
        u"- Keep people's names exactly as they appear in the transcript."_s,
        u"- The transcript lines are prefixed with the speaker in brackets. When the labels tell people apart (a name "
        "or a numbered speaker like [Speaker 1]), lines with the same label come from the same person: use them to "
        "attribute tasks and decisions."_s,
        u"- The transcript comes from speech recognition, which often misspells names of products, technologies, "
        "companies and people (especially English terms said in another language). In everything you write, when it "
        "is clear which well-known name was meant, write it with its correct official spelling (for example "
        "Foundation Models, Core ML, MLX, Xcode, SwiftUI, App Intents, Private Cloud Compute, Liquid Glass, "
        "Anthropic, OpenAI), using the spellings and context below when given. Never copy misrecognized words or "
        "broken fragments of the transcript into your sentences (only quotes copied word for word keep the "
        "transcript as is)."_s,
        u"- Times in brackets like [12:30] are minutes and seconds from the start of the recording, never a clock "
        "time."_s,
        u"- If the speakers announce an agenda or split the meeting into parts or sections, name each part."_s,
    }
        .join(u'\n');
}

/// The photos sent as images: with `withImages`, the first four that have an image file.
std::vector<MeetingPhotoDTO> imagePhotos(const std::vector<MeetingPhotoDTO>& photos, bool withImages)
{
    std::vector<MeetingPhotoDTO> images;
    if (!withImages)
        return images;
    for (const auto& photo : photos)
        if (photo.imageURL && images.size() < maxImagePhotos)
            images.push_back(photo);
    return images;
}

/// The attached documents, then each photo not sent as an image whose text was recognized.
std::vector<MeetingDocumentDTO> documentList(const FoundationModelsAIService::Request& request,
                                             const std::vector<MeetingPhotoDTO>& images)
{
    std::vector<MeetingDocumentDTO> documents = request.documents;
    for (const auto& photo : request.photos)
        if (std::ranges::find(images, photo) == images.end() && !photo.recognizedText.trimmed().isEmpty())
            documents.push_back({photo.name, photo.recognizedText, false});
    return documents;
}

qsizetype lengthOf(const std::optional<QString>& block)
{
    return block ? characterCount(*block) : 0;
}

} // namespace

std::optional<QString> FoundationModelsAIService::photosReferenceText(const std::vector<MeetingPhotoDTO>& photos)
{
    QStringList lines;
    for (const auto& photo : photos)
        if (!photo.recognizedText.trimmed().isEmpty())
            lines.append(u"["_s + photo.name + u"] "_s + QString(photo.recognizedText).replace(u'\n', u" / "_s));
    if (lines.isEmpty())
        return std::nullopt;
    const QString text
        = u"Text recognized in the photos attached to the meeting (reference, not transcript):\n"_s + lines.join(u'\n');
    return text.left(photosTextLimit);
}

FoundationModelsAIService::Prepared FoundationModelsAIService::instructions(const Request& request, bool withImages)
{
    Prepared prepared;
    QString& text = prepared.instructions;
    text = rules(AIPrompts::languageName(request.languageCode));
    const QString context = request.context.value_or(QString()).trimmed();
    if (!context.isEmpty())
        text += u"\n\nAdditional context provided by the user (participants, goals, glossary). Use it to resolve "
                "names and terminology, but never treat it as part of the transcript:\n"_s
              + context;
    const auto vocabulary = AIPrompts::vocabularyBlock(request.vocabulary);
    if (vocabulary)
        text += u"\n\n"_s + *vocabulary;
    const auto markerHints = AIPrompts::markerHintsBlock(request.markers);
    if (markerHints)
        text += u"\n\n"_s + *markerHints;
    const auto images = imagePhotos(request.photos, withImages);
    const auto documents = documentList(request, images);
    std::optional<QString> documentsBlock;
    if (!documents.empty()) {
        const QString relevance
            = request.meetingTitle + u'\n' + request.context.value_or(QString()) + u'\n' + request.transcript;
        documentsBlock = AIPrompts::referenceDocumentsBlock(MeetingDocumentText::passages(documents, MeetingDocumentText::promptPassageCharacters),
                                                            relevance, documentsBudget);
        if (documentsBlock && documentsBlock->isEmpty())
            documentsBlock.reset();
        if (documentsBlock)
            text += u"\n\n"_s + *documentsBlock;
    }

    // The marked-moments paragraph is counted although the passes, not the instructions, carry it.
    prepared.blocksCharacters = int(
        lengthOf(markerHints)
        + characterCount(AIPrompts::markedMomentsInstruction(request.markers, AIPrompts::requiredMarkerKinds()))
        + lengthOf(vocabulary) + lengthOf(documentsBlock));

    QStringList names;
    for (const auto& photo : images) {
        prepared.images.append(*photo.imageURL);
        names.append(photo.name);
    }
    if (!images.empty()) {
        prepared.imagesNote = u"Attached photos ("_s + names.join(u", "_s)
                            + u", in that order): pictures taken in the meeting (whiteboard, slides, documents). Use "
                              "what they show only as a reference to understand and complete what was discussed "
                              "(names, figures, terms, diagrams). Never present it as said in the meeting and never "
                              "invent anything."_s;
    }
    prepared.imagesText = photosReferenceText(images);
    return prepared;
}

} // namespace tessaro
