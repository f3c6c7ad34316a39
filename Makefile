# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands a teacher or a developer needs: `make run` and `make test`. Each installs what
# is missing on a Debian machine first, then builds what it needs: `make run` the game alone,
# `make test` everything.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all setup setup-tests configure configure-game configure-tests build run test bench package clean test-sanitize fuzz \
	web web-serve windows windows-test windows-package

all: build

setup:
	@bash tools/setup-debian.sh

setup-tests:
	@bash tools/setup-debian.sh --tests

# A build folder is configured once; after that Ninja runs CMake again by itself whenever a CMake
# file has changed. `make configure` runs it again anyway, for new CMAKE_FLAGS.
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja --log-level=NOTICE
HAS_BUILD = test -f $(BUILD)/build.ninja
HAS_TESTS = $(HAS_BUILD) && grep -qx 'BUILD_TESTING:BOOL=ON' $(BUILD)/CMakeCache.txt

configure: setup-tests
	@echo "Configuring the build in $(BUILD)/"
	@$(CONFIGURE) -DBUILD_TESTING=ON $(CMAKE_FLAGS)

# The game alone needs none of the test tools.
configure-game: setup
	@$(HAS_BUILD) || { echo "Configuring the build in $(BUILD)/"; \
		$(CONFIGURE) -DBUILD_TESTING=OFF $(CMAKE_FLAGS); }

configure-tests: setup-tests
	@$(HAS_TESTS) || { echo "Configuring the build in $(BUILD)/, tests included"; \
		$(CONFIGURE) -DBUILD_TESTING=ON $(CMAKE_FLAGS); }

build: configure-tests
	@echo "Building the game, its tests and benchmarks (the first time takes several minutes)"
	@cmake --build $(BUILD) -j $(JOBS)

run: configure-game
	@echo "Building the game (the first time takes a few minutes)"
	@cmake --build $(BUILD) --target brozets -j $(JOBS)
	@echo "Starting the game"
	@$(abspath $(BUILD))/windows/brozets

# The play tests drive real windows and browsers with keys and read the screen back: on a loaded
# machine a key can come late. A test that fails runs once more, its first failure still printed;
# one that fails twice fails the run.
CTEST_REPEAT ?= --repeat until-pass:2

# The browser tests play the site that `make web` builds.
test: build web
	@echo "Running the tests"
	@ctest --test-dir $(BUILD) --output-on-failure $(CTEST_REPEAT) -j $(JOBS)
	@$(MAKE) --no-print-directory windows-test

# The Linux build's benchmarks with the browser's, then the Windows program under Wine beside the
# Linux build.
bench: build web windows
	@cmake --build $(BUILD) --target bench
	@cmake --build $(WINDOWS_BUILD) --target wine_fall_bench
	@bash bench/wine/compare.sh $(BUILD)/bench/fall_cpu_bench $(WINDOWS_BUILD)/bench/wine/wine_fall_bench.exe \
		$(abspath $(WINDOWS_BUILD))/bench/wine/desktop-prefix

# The tests that need no desktop again, built with AddressSanitizer (its leak checker included)
# and UndefinedBehaviorSanitizer; any report fails the run.
SANITIZE_BUILD ?= build-asan
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1
test-sanitize: setup-tests
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DBROZETS_SANITIZE=address,undefined $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) --target headless_tests -j $(JOBS)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) -L 'platform|game|content|soak' \
		--output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, from its seed corpus in tests/fuzz/corpus; the inputs it
# adds stay in the fuzz build's own corpus, and a crash is left there as crash-<hash>.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS = stringlist jpeg listtext setup
fuzz: setup-tests
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DBROZETS_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)
	set -e; for f in $(FUZZERS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$f; \
		$(FUZZ_BUILD)/tests/fuzz/$${f}_fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus/$$f tests/fuzz/corpus/$$f; \
	done

# The Debian package, left in the build directory. The same commit gives the same bytes. Only what
# it ships is built, not the tests.
package: setup-tests configure-game
	@echo "Building the game and its Debian package"
	@cmake --build $(BUILD) --target brozets brozets_packaging_docs -j $(JOBS)
	@cd $(BUILD) && cpack -G DEB
	@ls -t $(abspath $(BUILD))/brozets_*.deb | head -n 1

# The game as a web page: build-web/site/, built with emscripten from Debian's packages alone;
# libjpeg-turbo from Debian's source package, built for the browser once.
WEB_BUILD ?= build-web
WEB_NODE = NODE_PATH=/usr/share/nodejs
# Node 20 runs emscripten 3.1.6's output only without its own fetch.
WEB_EMULATOR = "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch"
web: setup-tests
	@mkdir -p $(WEB_BUILD)
	@$(WEB_NODE) tools/libjpeg-turbo.sh $(WEB_BUILD)/deps --launcher emcmake -- -DWITH_SIMD=OFF $(WEB_EMULATOR)
	@test -f $(WEB_BUILD)/build.ninja || { echo "Configuring the web build in $(WEB_BUILD)/"; \
		$(WEB_NODE) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja --log-level=NOTICE \
			-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF $(WEB_EMULATOR) \
			-DJPEG_INCLUDE_DIR=$(abspath $(WEB_BUILD))/deps/install/include \
			-DJPEG_LIBRARY=$(abspath $(WEB_BUILD))/deps/install/lib/libjpeg.a $(CMAKE_FLAGS); }
	@echo "Building the web site (the first time takes a few minutes)"
	@$(WEB_NODE) cmake --build $(WEB_BUILD) --target brozets_site backend_contract_page -j $(JOBS)
	@echo "The site is in $(abspath $(WEB_BUILD))/site/"

# The site on this computer only, http://127.0.0.1:$(WEB_PORT)/, until Ctrl+C.
WEB_PORT ?= 8064
web-serve: web
	@/usr/bin/python3 tools/web/serve.py --port $(WEB_PORT) $(WEB_BUILD)/site

clean:
	rm -rf $(BUILD)

# The Windows build, cross-compiled with MinGW-w64 into its own folder: libjpeg-turbo from Debian's
# source first (once), then the program and the tests, which run under Wine (`make windows-test`,
# and `make test` after the Linux tests).
WINDOWS_BUILD ?= build-windows
WINDOWS_TOOLCHAIN = -DCMAKE_TOOLCHAIN_FILE=$(abspath cmake/mingw-w64-x86_64.cmake)
windows: setup-tests
	@bash tools/libjpeg-turbo.sh $(WINDOWS_BUILD)/deps -- $(WINDOWS_TOOLCHAIN)
	@test -f $(WINDOWS_BUILD)/build.ninja || { echo "Configuring the Windows build in $(WINDOWS_BUILD)/"; \
		cmake -S . -B $(WINDOWS_BUILD) -G Ninja --log-level=NOTICE $(WINDOWS_TOOLCHAIN) -DBUILD_TESTING=ON \
			$(CMAKE_FLAGS); }
	@echo "Building the Windows program and its tests"
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)

windows-test: windows
	@echo "Running the Windows tests under Wine"
	@ctest --test-dir $(WINDOWS_BUILD) -L wine --output-on-failure $(CTEST_REPEAT) -j $(JOBS)

# The Windows packages, left in $(WINDOWS_BUILD)/packaging/windows: the portable zip, the installer
# and the MSI. The same commit gives the same bytes.
windows-package: windows
	@echo "Making the Windows zip, installer and MSI"
	@cmake --build $(WINDOWS_BUILD) --target windows-package
	@ls $(abspath $(WINDOWS_BUILD))/packaging/windows/brozets-*
