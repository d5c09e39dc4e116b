# Debian packages the build, the tests and the game need. Sourced by scripts/test and scripts/play.
PICTORIA_PACKAGES=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  rapidjson-dev libplist-dev libcurl4-openssl-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpng-dev libwebp-dev liblitehtml-dev librapidcheck-dev
  clang libclang-rt-14-dev
  openjdk-17-jdk-headless
  python3 python3-pil
  libfreetype-dev libharfbuzz-dev libfribidi-dev libunibreak-dev libunistring-dev libfontconfig-dev libexpat1-dev
  libharfbuzz-bin
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
)

# What scripts/test-cross adds for a target: Debian's cross compiler for it (arm64, armhf) and
# qemu-user to run its programs. The target's own libraries go into a sysroot of their own
# (scripts/lib/sysroot.sh), never onto the host.
pictoria_cross_packages() {
  case $1 in
    arm64) echo g++-aarch64-linux-gnu qemu-user ;;
    armhf) echo g++-arm-linux-gnueabihf qemu-user ;;
  esac
}

# Installs whatever of the packages named (PICTORIA_PACKAGES by default) is missing, as root or
# through sudo.
pictoria_install_deps() {
  local missing=()
  local package
  [ $# -gt 0 ] || set -- "${PICTORIA_PACKAGES[@]}"
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds into the folder given (default build/); extra cmake arguments follow.
pictoria_build() {
  local build_dir=$1
  shift
  cmake -S . -B "$build_dir" "$@"
  cmake --build "$build_dir" -j"$(nproc)"
}
