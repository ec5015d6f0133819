# The interview section: the interviewer choice, the generated summary and quotes, and the
# questions with their answers.
target_sources(tessaro_meetings_qml PRIVATE view/InterviewPaneModel.cpp view/InterviewPaneModel.h)
if(TESSARO_BUILD_TESTS)
  tessaro_add_tests(tessaro_meetings_interview_tests
    SCREEN "[./]InterviewPaneScreenTest\\."
    tests/InterviewPaneModelTest.cpp
    tests/InterviewPaneScreenTest.cpp
    tests/MeetingDetailQmlPlugins.cpp
  )
  target_link_libraries(tessaro_meetings_interview_tests PRIVATE tessaro_meetings_qml tessaro_meetings_qmlplugin
                        tessaro_processing_qmlplugin tessaro_transcription_qmlplugin tessaro_platform_qmlplugin
                        tessaro_designsystem_qmlplugin tessaro_screen_testing Qt6::Test)
endif()
