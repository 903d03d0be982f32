# Compiles a UTF-8 text file into the program as data.
#
#   quillon_embed_text(<target> <input> NAMESPACE <ns> NAME <function>
#                      [SOURCE_VARIABLE <var>])
#
# adds a generated source to <target> that defines
#
#   namespace <ns> { std::string <function>(); }
#
# returning the file's bytes, with CR LF line ends turned into LF (compilers do that to raw
# string literals anyway; a CR anywhere else is an error). The bytes are held as raw string
# literals of at most QUILLON_EMBED_CHUNK bytes each (MSVC refuses longer literals), cut at line
# ends where possible and never inside a UTF-8 sequence. The source is regenerated whenever the
# file changes.
#
# SOURCE_VARIABLE receives the path of the generated source.
#
# The same file is the generator: the build runs it with cmake -P.

set(QUILLON_EMBED_CHUNK 12000)

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED EMBED_INPUT)
  file(READ "${EMBED_INPUT}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  if(text MATCHES "\r")
    message(FATAL_ERROR "${EMBED_INPUT} contains a carriage return that does not end a line")
  endif()
  set(delimiter "QTXT")
  if(text MATCHES "\\)${delimiter}\"")
    message(FATAL_ERROR "${EMBED_INPUT} contains the literal delimiter )${delimiter}\"")
  endif()

  set(chunks "")
  string(LENGTH "${text}" remaining)
  while(remaining GREATER 0)
    set(cut ${remaining})
    if(remaining GREATER QUILLON_EMBED_CHUNK)
      # Prefer the last line end inside the window.
      string(SUBSTRING "${text}" 0 ${QUILLON_EMBED_CHUNK} window)
      string(FIND "${window}" "\n" newline REVERSE)
      if(newline GREATER_EQUAL 0)
        math(EXPR cut "${newline} + 1")
      else()
        # One very long line: back off to the start of a UTF-8 sequence.
        set(cut ${QUILLON_EMBED_CHUNK})
        while(cut GREATER 1)
          string(SUBSTRING "${text}" ${cut} 1 byte)
          string(HEX "${byte}" hex)
          if(NOT hex MATCHES "^[89ab]")
            break()
          endif()
          math(EXPR cut "${cut} - 1")
        endwhile()
      endif()
    endif()
    string(SUBSTRING "${text}" 0 ${cut} chunk)
    string(SUBSTRING "${text}" ${cut} -1 text)
    string(APPEND chunks "        R\"${delimiter}(${chunk})${delimiter}\",\n")
    math(EXPR remaining "${remaining} - ${cut}")
  endwhile()
  if(chunks STREQUAL "")
    set(chunks "        \"\",\n")
  endif()

  get_filename_component(input_name "${EMBED_INPUT}" NAME)
  file(WRITE "${EMBED_OUTPUT}"
"// Generated from ${input_name} by EmbedText.cmake. Do not edit.
#include <string>

namespace ${EMBED_NAMESPACE} {

std::string ${EMBED_NAME}()
{
    static const char *const chunks[] = {
${chunks}    };
    std::string text;
    for (const char *chunk : chunks)
        text += chunk;
    return text;
}

} // namespace ${EMBED_NAMESPACE}
")
  return()
endif()

set(_QUILLON_EMBED_TEXT_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(quillon_embed_text target input)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "NAMESPACE;NAME;SOURCE_VARIABLE" "")
  if(NOT arg_NAMESPACE OR NOT arg_NAME)
    message(FATAL_ERROR "quillon_embed_text needs NAMESPACE and NAME")
  endif()
  get_filename_component(input "${input}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(stem "${input}" NAME)
  string(MAKE_C_IDENTIFIER "${stem}" stem)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${stem}.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}"
            "-DEMBED_INPUT=${input}"
            "-DEMBED_OUTPUT=${output}"
            "-DEMBED_NAMESPACE=${arg_NAMESPACE}"
            "-DEMBED_NAME=${arg_NAME}"
            -P "${_QUILLON_EMBED_TEXT_SCRIPT}"
    DEPENDS "${input}" "${_QUILLON_EMBED_TEXT_SCRIPT}"
    COMMENT "Embedding ${stem}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
  if(arg_SOURCE_VARIABLE)
    set(${arg_SOURCE_VARIABLE} "${output}" PARENT_SCOPE)
  endif()
endfunction()
