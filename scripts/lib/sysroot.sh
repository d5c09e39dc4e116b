# A sysroot of a target architecture's Debian packages, for cross builds. Sourced by
# scripts/test-cross.
#
# The packages are resolved and downloaded by apt with a state of its own under the sysroot's
# folder (the host's sources and keys, the target as the only architecture, nothing installed),
# then unpacked: the host's dpkg database and packages stay as they are. Installing the same
# packages as foreign-architecture packages beside the host's would upgrade the host's own
# (libc6, the JDK) to keep their versions in step.

# The target's side of PICTORIA_PACKAGES (scripts/lib/deps.sh): the libraries and headers the
# build links, the JDK whose VM the tests embed, the fonts; and the C and C++ runtime. The build
# machine's own tools (compilers, cmake, python, programs the tests run) stay out.
pictoria_sysroot_packages() {
  local package
  for package in "${PICTORIA_PACKAGES[@]}"; do
    case $package in
      cmake | g++ | make | pkg-config | clang | libclang-rt-*-dev | python3* | *-bin) ;;
      *) echo "$package" ;;
    esac
  done
  echo libc6-dev libstdc++-12-dev
}

# pictoria_make_sysroot ARCH FOLDER: unpacks the target's packages into FOLDER/root; FOLDER/apt
# keeps apt's lists and the downloaded packages. A finished sysroot is kept.
pictoria_make_sysroot() {
  local arch=$1 folder=$2
  local root=$folder/root apt_dir=$folder/apt
  local packages
  packages=$(pictoria_sysroot_packages | tr '\n' ' ')
  # Made again when the list of packages changed.
  [ "$(cat "$folder/done" 2>/dev/null)" = "$packages" ] && return 0
  rm -rf "$root" "$folder/done"
  mkdir -p "$root" "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d"
  : > "$apt_dir/status"
  rm -f "$apt_dir"/archives/*.deb
  local source
  for source in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -e "$source" ] && cp "$source" "$apt_dir/sources.list.d/"
  done
  if [ -s /etc/apt/sources.list ]; then cp /etc/apt/sources.list "$apt_dir/sources.list"; else : > "$apt_dir/sources.list"; fi
  local apt=(apt-get -q -o "APT::Architecture=$arch" -o "APT::Architectures::=$arch"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::State::status=$apt_dir/status"
             -o "Dir::Cache::Archives=$apt_dir/archives" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
             -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Debug::NoLocking=1")
  echo "Downloading the $arch packages of the sysroot"
  "${apt[@]}" update >/dev/null
  # shellcheck disable=SC2086
  "${apt[@]}" install -y --download-only --no-install-recommends $packages >/dev/null
  local package
  for package in "$apt_dir"/archives/*.deb; do
    dpkg-deb -x "$package" "$root"
  done
  pictoria_fix_sysroot "$root"
  echo "$packages" > "$folder/done"
}

# What unpacking leaves unlike an installed system: links that name an absolute path (the JDK's
# configuration among them) would point into the host; they are made relative, into the sysroot.
pictoria_fix_sysroot() {
  local root=$1
  local link target
  while IFS= read -r -d '' link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -m -s --relative-to="$(dirname "$link")" "$root$target")" "$link"
  done < <(find "$root" -type l -lname '/*' -print0)
}
