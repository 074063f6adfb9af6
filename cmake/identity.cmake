# Who makes the tool, stated once, in LICENSE, and read from there by every
# package and the Windows program's version resource:
# - TOOL_COPYRIGHT: LICENSE's copyright line;
# - TOOL_COMPANY: the publisher that Windows, the packages and the package
#   managers show, whom that line names after its year;
# - TOOL_MAINTAINER: who answers for the packages, the publisher and the
#   contact address.
# LICENSE's licence is MIT: TOOL_LICENSE is its SPDX name, which the RPM,
# Scoop and winget give, and TOOL_LICENSE_DEBIAN the same licence's name in
# Debian's copyright format. The one-line summary is the project's
# DESCRIPTION.
set(TOOL_LICENSE MIT)
set(TOOL_LICENSE_DEBIAN Expat)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE TOOL_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT TOOL_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no copyright line")
endif()
string(REGEX REPLACE "^Copyright (\\([cC]\\) )?[0-9, -]+ " "" TOOL_COMPANY "${TOOL_COPYRIGHT}")
set(TOOL_MAINTAINER "${TOOL_COMPANY} <${TOOL_CONTACT}>")
# The copyright line's years and holder, as Debian's copyright file has them.
string(REGEX REPLACE "^Copyright (\\([cC]\\) )?" "" TOOL_COPYRIGHT_HOLDERS "${TOOL_COPYRIGHT}")
