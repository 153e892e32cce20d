# The README's commands. Each installs what is missing, configures and builds its preset.
ARGS ?=
# The curve check's measuring options (scripts/measure-curve.py --help).
CURVE_ARGS ?= --players bot --seeds 1-8 --game-seconds 360 --highscore-seconds 600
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

# The curve check plays seeded level sessions with the bot (a few minutes on 6 cores): a passed
# session ends its process, so many short processes measure the easy levels best.
bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target mazemouse_bench mazemouse -j $(JOBS)
	./build/release/bench/mazemouse_bench
	./scripts/measure-curve.py --check $(CURVE_ARGS)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i
