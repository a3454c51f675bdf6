#!/usr/bin/env bash
# Installs the Debian packages Quirel needs to build, run and test, when they are missing.
# Runs apt-get as root, or through sudo for a normal user.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins libqt6svg6
  qt6-l10n-tools qt6-translations-l10n
  libgl-dev libminizip-dev zlib1g-dev
  libuchardet-dev libxml2-dev libicu-dev libhyphen-dev
  hyphen-fr hyphen-de hyphen-en-us
  libmobi-dev
  libgtest-dev libbenchmark-dev
  zip
  fonts-wqy-microhei fonts-dejavu-core locales xauth xvfb xdotool
  dbus at-spi2-core python3-pyatspi
  fonts-droid-fallback fonts-urw-base35
  txt2pdbdoc
  desktop-file-utils libxml2-utils shared-mime-info
  debian-reference-zh-cn debian-reference-zh-tw debian-reference-ja
  # Read aloud: Qt's TextToSpeech (found only with qt6-declarative-dev), speech-dispatcher
  # with espeak-ng's voices, MeCab's readings of Japanese, and sox for the speech test.
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  mecab libmecab-dev mecab-ipadic-utf8 sox
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "install-deps: all ${#packages[@]} packages are installed"
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
echo "install-deps: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "install-deps: done"
