#include "recording/view/RecordingConsentSheetModel.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace tessaro {

RecordingConsentSheetModel::RecordingConsentSheetModel(RecordingConsentModel& presentation, QObject* parent)
    : QObject(parent)
    , m_presentation(presentation)
{
    connect(&presentation, &RecordingConsentModel::copiedChanged, this, &RecordingConsentSheetModel::copiedChanged);
    connect(&presentation, &RecordingConsentModel::emailedChanged, this, &RecordingConsentSheetModel::emailedChanged);
    connect(&presentation, &RecordingConsentModel::methodChanged, this, &RecordingConsentSheetModel::methodChanged);
    connect(&presentation, &RecordingConsentModel::mailErrorChanged, this,
            &RecordingConsentSheetModel::mailErrorChanged);
}

QString RecordingConsentSheetModel::subtitle() const
{
    if (m_presentation.isRequired())
        return tr("Your workspace requires recording consent. Choose how you told the participants before recording.");
    return tr("Tell the participants before recording. Their consent is saved with the meeting.");
}

QString RecordingConsentSheetModel::copyLabel() const
{
    return m_presentation.copied() ? tr("Copied") : tr("Copy notice");
}

QString RecordingConsentSheetModel::copySymbol() const
{
    return m_presentation.copied() ? u"checkmark"_s : u"doc.on.doc"_s;
}

QString RecordingConsentSheetModel::emailLabel() const
{
    return m_presentation.emailed() ? tr("Email drafted") : tr("Email the notice to the invitees");
}

QString RecordingConsentSheetModel::emailHelp() const
{
    //: %Ln is the number of invitees, written with the locale's digits
    return tr("%Ln invitees from the calendar event", nullptr, int(m_presentation.context().inviteeEmails.size()));
}

} // namespace tessaro
