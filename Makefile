# make run   set up, build and start the desktop program (or the browser build without a display)
# make test  set up, build and run every test
.PHONY: setup web shell build run test test-native test-unit test-e2e bench clean

BUILD_DIR ?= build
JOBS ?= $(shell nproc)

setup:
	@scripts/setup.sh

web: setup
	npm run build

shell: web
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS)

build: shell

run: build
	@scripts/run.sh

test: build
	@scripts/test.sh

bench: build
	@scripts/bench.sh

clean:
	rm -rf $(BUILD_DIR) dist
