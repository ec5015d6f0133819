#include "transcription/LanguageModelAnswers.h"

#include <mutex>

namespace tessaro {

namespace {

std::mutex answersMutex;

LanguageModelAnswers& storedAnswers()
{
    static LanguageModelAnswers answers;
    return answers;
}

} // namespace

void setLanguageModelAnswers(LanguageModelAnswers answers)
{
    std::lock_guard lock(answersMutex);
    storedAnswers() = std::move(answers);
}

LanguageModelAnswers languageModelAnswers()
{
    std::lock_guard lock(answersMutex);
    return storedAnswers();
}

} // namespace tessaro
