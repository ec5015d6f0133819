# Voice profiles: the saved voices and their store, recognition of a meeting's speakers, the speaker
# graph of a finished meeting, voice enrollment and the voice recognition settings.
# Included at the end of the module's CMakeLists.txt.

target_sources(tessaro_speakers PRIVATE
  MeetingVoiceprints.cpp MeetingVoiceprints.h
  ProfileMatching.cpp ProfileMatching.h
  RecognitionThresholds.cpp RecognitionThresholds.h
  SpeakerGraph.cpp SpeakerGraph.h
  SpeakerRecognitionService.cpp SpeakerRecognitionService.h
  VoiceProfile.cpp VoiceProfile.h
  VoiceProfileCloudMirror.cpp VoiceProfileCloudMirror.h
  VoiceProfileStore.cpp VoiceProfileStore.h
  VoiceProfileStoreError.cpp VoiceProfileStoreError.h
  VoiceProfileStoring.h
  VoiceSampleEmbedding.cpp VoiceSampleEmbedding.h
  VoiceSampleRecording.h
)
target_link_libraries(tessaro_speakers PUBLIC Qt6::Concurrent QCoro6::Core)

# Screens: view models and QML of the Tessaro.Speakers module
set_source_files_properties(qml/internal/StatusLabel.qml PROPERTIES QT_QML_INTERNAL_TYPE TRUE)
qt_add_library(tessaro_speakers_qml STATIC)
qt_add_qml_module(tessaro_speakers_qml
  URI Tessaro.Speakers
  OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/Tessaro/Speakers
  VERSION 1.0
  SOURCES
    view/SpeakerGraphView.cpp view/SpeakerGraphView.h
    view/VoiceEnrollmentModel.cpp view/VoiceEnrollmentModel.h
    view/VoiceRecognitionModel.cpp view/VoiceRecognitionModel.h
    view/WhoSpokeModel.cpp view/WhoSpokeModel.h
  QML_FILES
    qml/VoiceEnrollmentSheet.qml
    qml/VoiceRecognitionSection.qml
    qml/WhoSpokeCard.qml
    qml/internal/StatusLabel.qml
  IMPORTS Tessaro.DesignSystem
)
# The generated type registration includes the view models' headers by their file names.
target_include_directories(tessaro_speakers_qml PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/view)
target_link_libraries(tessaro_speakers_qml PUBLIC tessaro_speakers tessaro_designsystem_qml Qt6::Qml Qt6::Quick
                      QCoro6::Core)

if(TESSARO_BUILD_TESTS)
  tessaro_add_tests(tessaro_speakers_voice_tests
    tests/ProfileMatchingTest.cpp
    tests/SpeakerGraphTest.cpp
    tests/SpeakerRecognitionServiceTest.cpp
    tests/VoiceProfileStoreTest.cpp
    tests/VoiceProfileTest.cpp
    tests/doubles/FileMode.h
    tests/doubles/InMemoryVoiceProfileCloudMirror.h
  )
  target_link_libraries(tessaro_speakers_voice_tests PRIVATE tessaro_speakers tessaro_speakers_qml)

  tessaro_add_tests(tessaro_speakers_view_tests
    tests/SpeakersQmlPlugins.cpp
    tests/VoiceEnrollmentModelTest.cpp
    tests/VoiceRecognitionModelTest.cpp
    tests/VoiceScreensTest.cpp
    tests/doubles/FileMode.h
    tests/doubles/ManualTicks.h
    tests/doubles/ScriptedVoiceSampleRecorder.h
  )
  target_link_libraries(tessaro_speakers_view_tests PRIVATE tessaro_speakers_qml tessaro_speakers_qmlplugin
                        tessaro_designsystem_qmlplugin tessaro_screen_testing tessaro_transcription_speech_fixtures
                        Qt6::Test)
endif()
