# Who makes the tool, stated once, in LICENSE, and read from there by every
# package and the Windows program's version resource:
# - TOOL_COPYRIGHT: LICENSE's copyright line;
# - TOOL_COMPANY: the publisher that Windows, the packages and the package
#   managers show, whom that line names after its year;
# - TOOL_MAINTAINER: who answers for the packages, the publisher and the
#   contact address.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE TOOL_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT TOOL_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no copyright line")
endif()
string(REGEX REPLACE "^Copyright (\\([cC]\\) )?[0-9, -]+ " "" TOOL_COMPANY "${TOOL_COPYRIGHT}")
set(TOOL_MAINTAINER "${TOOL_COMPANY} <${TOOL_CONTACT}>")
