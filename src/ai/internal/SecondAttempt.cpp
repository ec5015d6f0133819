#include "ai/internal/SecondAttempt.h"

namespace tessaro {

bool endsPass(const ModelRequestError& error)
{
    const AIProcessingError* processing = processingError(error);
    if (!processing)
        return true; // a cancellation or a move to the background
    return processing->errorCase == AIProcessingError::Case::temporarilyUnavailable
           || processing->errorCase == AIProcessingError::Case::cloudUnavailable;
}

} // namespace tessaro
