# Shared by the build scripts: ccache keeps its cache outside the checkout and
# hashes paths relative to it, so a fresh clone elsewhere reuses the cache.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/vaelorn-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
# One job per core, but no more than one per 2 GiB: a sanitizer compile or link
# takes up to that much.
memory_gib="$(awk '/MemTotal/ { print int($2 / 1048576) }' /proc/meminfo)"
jobs="$(nproc)"
if (( jobs > memory_gib / 2 )); then jobs=$(( memory_gib / 2 > 0 ? memory_gib / 2 : 1 )); fi
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
