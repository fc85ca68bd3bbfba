# SPDX-License-Identifier: MIT
# The two set-up commands, `make run` and `make test`, the quick loop `make
# check`, and the other targets (see README).
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
FUZZ_SECONDS ?= 600

export BUILD_DIR JOBS

.PHONY: run build test check deb fuzz tools-build bench bench-startup gallery screenshot reproducible test-arm64 clean

# Only what the program needs: no test, benchmark or tool is built.
build:
	@scripts/ensure-deps.sh run
	@scripts/configure.sh $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DLUMENO_BUILD_TESTS=OFF \
	       -DLUMENO_BUILD_BENCHMARKS=OFF $(CMAKE_ARGS)
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target lumeno

run: build
	@scripts/run.sh $(BUILD_DIR)/app/lumeno $(ARGS)

# The Debian package as `make deb` builds it, every warning an error and the
# unit tests run at build time, then every other test on its files; beside
# it, the whole suite again built by clang with the sanitizers, and the
# layout reader fuzzed for 45 seconds in that same build.
test:
	@scripts/test.sh

# For everyday work, not instead of `make test`: the unit tests, in a tree of
# their own (build-check/) whose sources are compiled one by one, so that a
# change to one file recompiles that file alone.
check:
	@scripts/ensure-deps.sh test
	@scripts/configure.sh build-check -DCMAKE_BUILD_TYPE=Release -DLUMENO_BUILD_TESTS=ON \
	       -DLUMENO_DESKTOP_TESTS=OFF -DLUMENO_BUILD_BENCHMARKS=OFF -DLUMENO_UNITY_BUILD=OFF $(CMAKE_ARGS)
	@cmake --build build-check -j $(JOBS)
	@scripts/run-tests.sh build-check -L unit

# The Debian package, built by dpkg-buildpackage (debian/) from a clean copy
# of the tree, the unit tests run during the build, as `make test` builds
# it; the package, its debug symbols, the .buildinfo and the .changes go
# into dist/.
deb:
	@scripts/deb.sh dist

# The layout reader fuzzed for longer (FUZZ_SECONDS, ten minutes unless set).
fuzz:
	@scripts/ensure-deps.sh test
	@scripts/build-sanitized.sh
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz-layout.sh

# Benchmarks, screenshots and pictures are built in the test configuration.
tools-build:
	@scripts/ensure-deps.sh bench
	@scripts/configure.sh $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DLUMENO_BUILD_TESTS=ON \
	       -DLUMENO_BUILD_BENCHMARKS=ON $(CMAKE_ARGS)
	@cmake --build $(BUILD_DIR) -j $(JOBS)

bench: tools-build
	@$(BUILD_DIR)/bench/lumeno_bench
	@$(BUILD_DIR)/bench/lumeno_bench_window

bench-startup: tools-build
	@scripts/bench-startup.sh $(BUILD_DIR)/bench/startup

gallery: tools-build
	@$(BUILD_DIR)/tools/lumeno_label_gallery docs/labels.png

# The real program in its window frame at twice the size, in a light and a
# dark desktop theme (the images the AppStream metainfo lists).
screenshot: tools-build
	@scripts/screenshot.py $(BUILD_DIR)/app/lumeno docs/screenshot.png
	@scripts/screenshot.py --dark $(BUILD_DIR)/app/lumeno docs/screenshot-dark.png

# Two builds of the Debian package as make deb makes it, from clones at
# different paths, a minute apart, compared byte for byte.
reproducible:
	@scripts/ensure-deps.sh deb
	@scripts/check-reproducible.sh

# The arithmetic and its tests cross-built for arm64 and run under qemu.
test-arm64:
	@scripts/test-arm64.sh

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-sanitized $(BUILD_DIR)-package $(BUILD_DIR)-arm64 build-check dist
