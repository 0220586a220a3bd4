# Shared by the build scripts: ccache keeps its cache outside the checkout and
# hashes paths relative to it, so a fresh clone elsewhere reuses the cache.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/vaelorn-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
jobs="$(nproc)"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
