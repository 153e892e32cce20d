#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and the address and undefined-behaviour
# sanitizers, in a build folder of their own, and runs each for a bounded time seeded from the
# save-file vectors. Fails on the first crash, leak, time-out or excess of memory; the input
# that caused it is left in BUILD_DIR/artifacts.
# usage: run-fuzzers.sh [BUILD_DIR] [SECONDS_PER_TARGET]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build/fuzz}
seconds=${2:-12}
vectors=${MM_VECTORS_DIR:-$source_dir/../shared/vectors}

cxx=$(command -v clang++-14 || command -v clang++)
cc=$(command -v clang-14 || command -v clang)
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
# clang 14 cannot emit coroutines under the coverage instrumentation together with the
# function-type check ("Cannot represent a difference across sections"): leave that one check out.
flags+=" -fno-sanitize=function -fno-omit-frame-pointer"
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DMM_SANITIZE=OFF -DMM_FUZZ=OFF -DMM_FUZZ_TARGETS=ON >/dev/null
cmake --build "$build_dir" --target legacy_reader_fuzz save_xml_fuzz range_string_fuzz \
    remote_config_fuzz input_script_fuzz template_fuzz language_file_fuzz mesh_file_fuzz

# fuzz TARGET SEED...: seeds the target's corpus with the files named (vector names, or paths
# with a slash) and with those of tests/fuzz/seeds/TARGET, and runs it.
fuzz() {
    local target=$1
    shift
    local corpus=$build_dir/corpus/$target
    mkdir -p "$corpus" "$build_dir/artifacts"
    for seed in "$@"; do
        if [[ $seed == */* ]]; then
            cp "$seed" "$corpus/"
        else
            cp "$vectors/$seed" "$corpus/"
        fi
    done
    if [[ -d $source_dir/tests/fuzz/seeds/$target ]]; then
        cp "$source_dir/tests/fuzz/seeds/$target"/* "$corpus/"
    fi
    local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
        -malloc_limit_mb=512 -print_final_stats=1
        -artifact_prefix="$build_dir/artifacts/$target-")
    if [[ -f $source_dir/tests/fuzz/$target.dict ]]; then
        options+=(-dict="$source_dir/tests/fuzz/$target.dict")
    fi
    echo "== $target for ${seconds} s"
    "$build_dir/fuzzers/$target" "${options[@]}" "$corpus"
}

fuzz legacy_reader_fuzz legacy_ns_hs1234.nrbf legacy_extradata_hs1234.nrbf \
    legacy_global_usrnull.nrbf
fuzz save_xml_fuzz xml_fresh.xml xml_two_stages.xml xmlcrlf_two_stages.xml \
    xml_name_escape.xml xml_name_null.xml xmlin_bom.xml xmlin_unknown_elements.xml \
    xmlin_out_of_order.xml xmlin_ws_in_hs.xml xmlin_s_nil.xml xmlin_two_s_elements.xml \
    xmlin_truncated.xml
fuzz range_string_fuzz
fuzz remote_config_fuzz
fuzz input_script_fuzz
# The game's own templates and scenes.
mapfile -t templates < <(find "$source_dir/assets/Models" "$source_dir/assets/Scenes" \
    -name '*.json' 2>/dev/null)
fuzz template_fuzz "${templates[@]}"
# The shipped language files are the seeds of their reader.
fuzz language_file_fuzz "$source_dir"/assets/StreamingAssets/*.json
# The small shipped meshes are the seeds of the mesh reader.
mapfile -t meshes < <(find "$source_dir/assets/Meshes" -name '*.glb' -size -20k)
fuzz mesh_file_fuzz "${meshes[@]}"
