# The README's entry points. Each one installs what is missing first.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
PACKAGE_BUILD ?= build-package
FUZZ_SECONDS ?= 600
CMAKE_FLAGS ?=

.PHONY: run test sanitize bench fuzz package package-check screenshots gnome-screenshots \
	translations format clean

run:
	scripts/install-deps.sh run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target tintora
	$(BUILD)/ui/tintora

test:
	scripts/install-deps.sh test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

sanitize:
	scripts/install-deps.sh test
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
	    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

bench:
	scripts/install-deps.sh bench
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DTINTORA_BUILD_BENCH=ON \
	    -DTINTORA_BUILD_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	$(BENCH_BUILD)/bench/tintora_bench
	cmake --install $(BENCH_BUILD) --prefix $(BENCH_BUILD)/installed >/dev/null
	/usr/bin/python3 bench/startup.py $(BENCH_BUILD)/installed/bin/tintora $(BENCH_BUILD)/bench

# Each fuzzer runs FUZZ_SECONDS on its committed corpus; any finding fails.
fuzz:
	scripts/install-deps.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DTINTORA_BUILD_FUZZ=ON -DTINTORA_BUILD_UI=OFF -DTINTORA_BUILD_TESTS=OFF \
	    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target resulttext_fuzzer events_fuzzer valuereader_fuzzer
	scripts/run-fuzzers.sh $(FUZZ_BUILD)/fuzz $(FUZZ_SECONDS)

# A Release build with Debian's hardening flags, packed by CPack into
# $(PACKAGE_BUILD)/tintora_<version>_<arch>.deb.
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package:
	scripts/install-deps.sh package
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DTINTORA_BUILD_TESTS=OFF \
	    -DTINTORA_WARNINGS_AS_ERRORS=OFF \
	    -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack -G DEB

# The package, checked as CI checks it: lintian, its contents, the unpacked
# program's answers.
package-check: package
	scripts/check-package.sh $(PACKAGE_BUILD)

screenshots:
	scripts/install-deps.sh run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target tintora_screenshots
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/tintora_screenshots docs
	for language in de ja; do \
	    QT_QPA_PLATFORM=offscreen $(BUILD)/tools/tintora_screenshots docs $$language || exit 1; \
	done

# The GNOME pictures in docs/, taken by a headless GNOME Shell of their own.
gnome-screenshots:
	scripts/install-deps.sh test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target tintora
	/usr/bin/python3 tests/gnome/screenshots.py $(BUILD)/ui/tintora docs

# lupdate over the sources: every text marked for translation into each
# translations/*.ts file, for Qt Linguist.
translations:
	scripts/install-deps.sh run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) --target update_translations

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD)
