# Who publishes the release and where, in the one place that a publisher
# edits and commits (docs/releasing.md, "The publisher"): a rebuild of the
# release reads them from the commit, as it reads everything else. The
# publisher's name is LICENSE's holder (cmake/identity.cmake). The values
# here are placeholders in domains reserved for examples.
#
# TOOL_CONTACT: the address for bug reports, in the usage text, the manual,
#   the packages and Add/Remove Programs.
# TOOL_RELEASE_URL: where the release files are downloaded from, each at
#   TOOL_RELEASE_URL/VERSION/FILE; the Scoop and winget manifests point at
#   it.
# TOOL_HOMEPAGE_URL: the tool's home page, which the packages, Add/Remove
#   Programs and the manifests name. (winget's manifests link the release's
#   own LICENSE and CHANGELOG.md, below TOOL_RELEASE_URL.)
# TOOL_OPENPGP_FINGERPRINT: the fingerprint of the OpenPGP key that signs
#   each release's SHA256SUMS (release/sign.sh, with TOOL_SIGN_GPG_KEY),
#   which users check a download against; the public key is published as
#   TOOL_RELEASE_URL/publisher.asc. Empty while the publisher signs nothing.
#   tools/rebuild-release wants a good signature by it whenever it is set.
# TOOL_AUTHENTICODE_CERT_SHA256: the SHA-256 of the certificate that signs
#   the Windows programs and packages (release/authenticode.sh, with
#   TOOL_SIGN_CERT), as openssl x509 -fingerprint -sha256 prints it. When
#   set, tools/rebuild-release refuses a release whose Windows files carry
#   another signer's signature; empty, it names each signer it finds.
set(TOOL_CONTACT "shgetspecialfolderlocation@users.example.org")
set(TOOL_RELEASE_URL "https://releases.example.org/shgetspecialfolderlocation")
set(TOOL_HOMEPAGE_URL "https://www.example.org/shgetspecialfolderlocation")
set(TOOL_OPENPGP_FINGERPRINT "")
set(TOOL_AUTHENTICODE_CERT_SHA256 "")
