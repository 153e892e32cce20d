# The README's commands. Each installs what is missing, configures and builds its preset.
ARGS ?=
JOBS ?= $(shell nproc)

.PHONY: play test bench deps format

deps:
	@./scripts/install-deps.sh

play: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target mazemouse -j $(JOBS)
	./build/release/mazemouse $(ARGS)

test: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@./scripts/run-tests.sh build/asan $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target mazemouse_bench -j $(JOBS)
	./build/release/bench/mazemouse_bench

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i
