# The house-rules check as a test: module layering, include rules and GoogleTest hygiene.
#
# At the end of configuration every target under src/ is written to tessaro-targets.txt (its
# folder, sources and links, one fact a line), which scripts/rules/check_rules.py reads beside the
# sources and the module order in scripts/rules/module-order.txt.

# Writes one fact a line, fields separated by tabs: "target <name> <type> <folder>",
# "source <name> <file>", "link <name> <item>", "interface <name> <item>".
function(tessaro_write_target_facts output)
  set(facts "")
  # Our targets only: whisper.cpp and other third-party code keep their own rules, even when the
  # build folder (and so their fetched sources) sits inside the source tree.
  set(TESSARO_SOURCES ${CMAKE_SOURCE_DIR}/src)
  _tessaro_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} SOURCE_DIR)
    get_target_property(type ${target} TYPE)
    string(APPEND facts "target\t${target}\t${type}\t${folder}\n")
    foreach(property SOURCES INTERFACE_SOURCES)
      get_target_property(sources ${target} ${property})
      if(NOT sources)
        continue()
      endif()
      foreach(source IN LISTS sources)
        if(NOT source MATCHES "^\\$<" AND NOT IS_ABSOLUTE "${source}")
          set(source "${folder}/${source}")
        endif()
        string(APPEND facts "source\t${target}\t${source}\n")
      endforeach()
    endforeach()
    foreach(pair "link;LINK_LIBRARIES" "interface;INTERFACE_LINK_LIBRARIES")
      list(GET pair 0 kind)
      list(GET pair 1 property)
      get_target_property(items ${target} ${property})
      if(NOT items)
        continue()
      endif()
      foreach(item IN LISTS items)
        string(APPEND facts "${kind}\t${target}\t${item}\n")
      endforeach()
    endforeach()
  endforeach()
  file(WRITE ${output} "${facts}")
endfunction()

# Deferred to the end of the top folder, once every module has added its targets and links.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR}
               CALL tessaro_write_target_facts ${CMAKE_BINARY_DIR}/tessaro-targets.txt)

if(TESSARO_BUILD_TESTS)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME house_rules.Tree_FollowsHouseRules
           COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/rules/check_rules.py
                   --source ${CMAKE_SOURCE_DIR} --targets ${CMAKE_BINARY_DIR}/tessaro-targets.txt)
  add_test(NAME house_rules.Checker_ReportsEachBrokenRule
           COMMAND Python3::Interpreter -m unittest -v test_check_rules
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/scripts/rules)
  set_tests_properties(house_rules.Tree_FollowsHouseRules house_rules.Checker_ReportsEachBrokenRule
                       PROPERTIES LABELS core ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
endif()
