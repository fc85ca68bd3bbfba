# The two set-up commands: `make run` and `make test` (see README).
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

.PHONY: deps build run test bench bench-startup gallery screenshot clean

deps:
	@scripts/ensure-deps.sh

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) -- --no-print-directory

run: build
	@scripts/run.sh $(BUILD_DIR)/app/lumeno

# The tests are built with every warning an error; the whole suite runs once
# more built with the sanitizers, and the layout reader is fuzzed a minute.
test: CMAKE_ARGS += -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@BUILD_DIR=$(BUILD_DIR) JOBS=$(JOBS) scripts/test-sanitized.sh
	@BUILD_DIR=$(BUILD_DIR) JOBS=$(JOBS) scripts/fuzz-layout.sh

bench: build
	@$(BUILD_DIR)/bench/lumeno_bench
	@$(BUILD_DIR)/bench/lumeno_bench_window

bench-startup: build
	@scripts/ensure-deps.sh bench
	@scripts/bench-startup.sh $(BUILD_DIR)/bench/startup

gallery: build
	@$(BUILD_DIR)/tools/lumeno_label_gallery docs/labels.png

screenshot: build
	@scripts/screenshot.sh $(BUILD_DIR)/app/lumeno docs/screenshot.png
	@scripts/screenshot.sh $(BUILD_DIR)/app/lumeno docs/screenshot-scale2.png QT_SCALE_FACTOR=2
	@$(BUILD_DIR)/tools/lumeno_window_shot docs/screenshot-dark.png --dark

clean:
	rm -rf $(BUILD_DIR)
