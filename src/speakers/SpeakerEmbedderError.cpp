#include "speakers/SpeakerEmbedderError.h"

#include <QCoreApplication>

#include <cmath>

namespace tessaro {

bool SpeakerEmbedderError::isCancellation() const
{
    const auto* analysisError = std::get_if<SpeakerDiarizationError>(&reason);
    return analysisError != nullptr && analysisError->isCancellation();
}

QString SpeakerEmbedderError::errorDescription() const
{
    if (const NotEnoughSpeech* shortfall = notEnoughSpeech()) {
        //: %1 is the whole number of seconds of speech a voice sample needs
        return QCoreApplication::translate("SpeakerEmbedderError",
                                           "Not enough speech to recognize the voice. Record at least %1 seconds of talking.")
            .arg(qint64(std::ceil(shortfall->required)));
    }
    return std::get<SpeakerDiarizationError>(reason).errorDescription();
}

} // namespace tessaro
