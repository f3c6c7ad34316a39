// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page: the form, checked at each change by the page's module (the game's own
// reader of a set-up file), and its three outputs: the game's link with the set-up after its '#',
// that link's QR code, and the desktops' files in one .zip. Nothing is asked of any server.
(function () {
    'use strict';

    var page = {};
    var $ = function (selector) { return document.querySelector(selector); };
    var element = function (tag, attributes, text) {
        var el = document.createElement(tag);
        Object.keys(attributes || {}).forEach(function (name) { el.setAttribute(name, attributes[name]); });
        if (text !== undefined)
            el.textContent = text;
        return el;
    };

    // The game's page beside this one, without any set-up of its own.
    var gameAddress = function () {
        var address = new URL('index.html', location.href);
        address.hash = '';
        address.search = '';
        return address.href;
    };

    // ---- The form ----

    var build = function () {
        var exercise = document.querySelector('select[name=exercice]');
        page.drills.forEach(function (drill, index) {
            exercise.appendChild(element('option', {value: String(index + 1)}, drill.label));
        });
        var questions = document.querySelector('select[name=questions]');
        for (var n = 5; n <= 20; ++n)
            questions.appendChild(element('option', {value: String(n)}, n + ' questions'));

        var drills = $('#listes .drills');
        page.drills.forEach(function (drill) {
            var group = element('fieldset', {class: 'drill'});
            group.appendChild(element('legend', {}, drill.label));
            drill.lists.forEach(function (list) {
                var box = element('div', {class: 'list', 'data-list': list.name});
                var id = 'liste-' + list.name;
                box.appendChild(element('label', {for: id}, list.label + ' (' + list.name + ')'));
                var area = element('div', {class: 'area'});
                area.appendChild(element('div', {class: 'gutter', 'aria-hidden': 'true'}));
                var text = element('textarea', {id: id, name: list.name, rows: '8', spellcheck: 'false',
                    autocapitalize: 'off', autocomplete: 'off'});
                area.appendChild(text);
                box.appendChild(area);
                box.appendChild(element('p', {class: 'count'}));
                box.appendChild(element('ul', {class: 'problems', 'data-for': list.name}));
                group.appendChild(box);
                text.addEventListener('scroll', function () { area.firstChild.scrollTop = text.scrollTop; });
            });
            drills.appendChild(group);
        });
        exercise.addEventListener('change', showCategories);
        showCategories();
        document.querySelector('main').addEventListener('input', check);
        document.querySelector('main').addEventListener('change', check);
    };

    // The categories of the exercise chosen, or of the first when none is.
    var showCategories = function () {
        var chosen = Number(document.querySelector('select[name=exercice]').value || 1) - 1;
        var choices = $('.categories .choices');
        var ticked = selectedCategories();
        choices.textContent = '';
        page.drills[chosen].lists.forEach(function (list) {
            var label = element('label', {class: 'check'});
            var box = element('input', {type: 'checkbox', value: list.name});
            box.checked = ticked.indexOf(list.name) >= 0;
            label.appendChild(box);
            label.appendChild(document.createTextNode(' ' + list.label));
            choices.appendChild(label);
        });
    };

    var selectedCategories = function () {
        return Array.prototype.filter.call(document.querySelectorAll('.categories input'),
            function (box) { return box.checked; }).map(function (box) { return box.value; });
    };

    // The form as the module reads it: each setting as REGLAGES.txt writes it, each list's text.
    var form = function () {
        var value = function (name) { return document.querySelector('select[name=' + name + ']').value; };
        var categories = selectedCategories();
        var all = document.querySelectorAll('.categories input').length;
        var lists = {};
        document.querySelectorAll('.list textarea').forEach(function (area) { lists[area.name] = area.value; });
        return {
            exercice: value('exercice'),
            // Every category ticked is the game's own choice.
            categories: categories.length === all ? '' : categories.join(', '),
            questions: value('questions'),
            vitesse: value('vitesse'),
            revue: document.querySelector('input[name=revue]').checked ? 'oui' : '',
            lists: lists,
        };
    };

    var fill = function (setup) {
        var set = function (name, value) {
            var select = document.querySelector('select[name=' + name + ']');
            select.value = value || '';
            if (select.value !== (value || ''))
                select.value = '';
        };
        set('exercice', setup.exercice);
        set('questions', setup.questions);
        set('vitesse', setup.vitesse === '64' ? '' : setup.vitesse);
        document.querySelector('input[name=revue]').checked = setup.revue === 'oui';
        var names = (setup.categories || '').split(',').map(function (name) { return name.trim(); });
        showCategories();
        document.querySelectorAll('.categories input').forEach(function (box) {
            box.checked = names.indexOf(box.value) >= 0;
        });
        Object.keys(setup.lists || {}).forEach(function (name) { listArea(name).value = setup.lists[name]; });
    };

    var listArea = function (name) { return document.getElementById('liste-' + name); };

    // ---- The check and the outputs ----

    var check = function () {
        var result = page.module.CheckForm(form());
        page.result = result;
        document.querySelectorAll('#reglages .problems, #listes .problems').forEach(function (list) { list.textContent = ''; });
        var bad = {};
        result.problems.forEach(function (problem) {
            var where = problem.list || problem.setting || 'general';
            var list = document.querySelector('.problems[data-for="' + where + '"]');
            list.appendChild(element('li', {class: problem.warning ? 'warning' : 'error', 'data-line': String(problem.line)}, problem.text));
            if (problem.list && problem.line > 0) {
                var lines = bad[problem.list] = bad[problem.list] || {};
                lines[problem.line] = lines[problem.line] === 'error' || !problem.warning ? 'error' : 'warning';
            }
        });
        document.querySelectorAll('.list').forEach(function (box) {
            var name = box.dataset.list;
            var text = listArea(name).value;
            gutter(box.querySelector('.gutter'), text, bad[name] || {});
            var count = box.querySelector('.count');
            var used = result.used[name];
            count.textContent = used !== undefined ? used + (used > 1 ? ' mots utilisés' : ' mot utilisé')
                : (text.trim() ? 'Liste non utilisée : le jeu garde ses propres mots.' : 'Vide : le jeu garde ses propres mots.');
            count.className = 'count' + (used === undefined && text.trim() ? ' unused' : '');
        });
        showLink(gameAddress() + '#' + result.link);
        var names = result.files.map(function (file) { return file.name; });
        $('#contenu').textContent = 'Dans le fichier .zip : ' + names.join(', ') + '.';
    };

    // The line numbers beside a list, each line with a problem marked.
    var gutter = function (el, text, marks) {
        var lines = Math.max(text.split('\n').length, 1);
        el.textContent = '';
        for (var line = 1; line <= lines; ++line)
            el.appendChild(element('div', {class: marks[line] || ''}, String(line)));
        el.scrollTop = el.nextSibling.scrollTop;
    };

    var showLink = function (link) {
        page.link = link;
        $('#lien').value = link;
        $('#essayer').href = link;
        $('#longueur').textContent = link.length + ' caractères';
        $('#copie').textContent = '';
        drawQr(link);
        // What the page prints: the QR code and the link alone.
        var sheet = $('#impression');
        sheet.textContent = '';
        if ($('#qr svg'))
            sheet.appendChild($('#qr svg').cloneNode(true));
        sheet.appendChild(element('p', {}, link));
    };

    // The QR code as an SVG drawing, one unit a module, with the four modules of margin readers
    // want; it scales to any size without blurring, on the screen and on paper.
    var drawQr = function (text) {
        var code = page.module.QrCode(text);
        var box = $('#qr');
        box.textContent = '';
        if (!code.size) {
            box.appendChild(element('p', {class: 'problem'}, 'Ce lien est trop long pour un code QR : retirez des mots.'));
            return;
        }
        var margin = 4;
        var size = code.size + 2 * margin;
        var path = '';
        for (var y = 0; y < code.size; ++y) {
            for (var x = 0; x < code.size; ++x) {
                if (code.modules[y * code.size + x])
                    path += 'M' + (x + margin) + ' ' + (y + margin) + 'h1v1h-1z';
            }
        }
        var svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
        svg.setAttribute('viewBox', '0 0 ' + size + ' ' + size);
        svg.setAttribute('shape-rendering', 'crispEdges');
        var back = document.createElementNS('http://www.w3.org/2000/svg', 'rect');
        back.setAttribute('width', String(size));
        back.setAttribute('height', String(size));
        back.setAttribute('fill', '#fff');
        svg.appendChild(back);
        var modules = document.createElementNS('http://www.w3.org/2000/svg', 'path');
        modules.setAttribute('d', path);
        modules.setAttribute('fill', '#000');
        svg.appendChild(modules);
        box.appendChild(svg);
        box.dataset.size = String(code.size);
    };

    var copy = function () {
        var done = function () { $('#copie').textContent = 'Lien copié.'; };
        var fallback = function () {
            var area = $('#lien');
            area.focus();
            area.select();
            if (document.execCommand('copy'))
                done();
            else
                $('#copie').textContent = 'Sélectionnez le lien et copiez-le (Ctrl+C).';
        };
        if (navigator.clipboard && navigator.clipboard.writeText)
            navigator.clipboard.writeText(page.link).then(done, fallback);
        else
            fallback();
    };

    var print = function () { window.print(); };

    // ---- The .zip: stored entries, which any unzipper reads ----

    var crcTable = (function () {
        var table = new Uint32Array(256);
        for (var n = 0; n < 256; ++n) {
            var c = n;
            for (var k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
            table[n] = c >>> 0;
        }
        return table;
    })();

    var crc32 = function (bytes) {
        var crc = 0xFFFFFFFF;
        for (var i = 0; i < bytes.length; ++i)
            crc = crcTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >>> 8);
        return (crc ^ 0xFFFFFFFF) >>> 0;
    };

    var zip = function (files) {
        var parts = [];
        var directory = [];
        var offset = 0;
        // 1 January 2020, 00:00: the same files give the same archive.
        var date = ((2020 - 1980) << 9) | (1 << 5) | 1;
        var header = function (size) { var view = new DataView(new ArrayBuffer(size)); return view; };
        files.forEach(function (file) {
            var name = new TextEncoder().encode(file.name);
            var crc = crc32(file.bytes);
            var local = header(30);
            local.setUint32(0, 0x04034b50, true);
            local.setUint16(4, 10, true);
            local.setUint16(10, 0, true);
            local.setUint16(12, date, true);
            local.setUint32(14, crc, true);
            local.setUint32(18, file.bytes.length, true);
            local.setUint32(22, file.bytes.length, true);
            local.setUint16(26, name.length, true);
            parts.push(local.buffer, name, file.bytes);
            var central = header(46);
            central.setUint32(0, 0x02014b50, true);
            central.setUint16(4, 20, true);
            central.setUint16(6, 10, true);
            central.setUint16(14, date, true);
            central.setUint32(16, crc, true);
            central.setUint32(20, file.bytes.length, true);
            central.setUint32(24, file.bytes.length, true);
            central.setUint16(28, name.length, true);
            central.setUint32(42, offset, true);
            directory.push(central.buffer, name);
            offset += 30 + name.length + file.bytes.length;
        });
        var size = directory.reduce(function (sum, part) { return sum + part.byteLength; }, 0);
        var end = header(22);
        end.setUint32(0, 0x06054b50, true);
        end.setUint16(8, files.length, true);
        end.setUint16(10, files.length, true);
        end.setUint32(12, size, true);
        end.setUint32(16, offset, true);
        return new Blob(parts.concat(directory, [end.buffer]), {type: 'application/zip'});
    };

    var download = function () {
        var link = element('a', {download: 'brozets-reglages.zip'});
        link.href = URL.createObjectURL(zip(page.result.files));
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    };

    // ---- Opening a link or files ----

    var told = function (problems, heading) {
        var list = document.querySelector('.problems[data-for="ouverture"]');
        list.textContent = '';
        if (heading)
            list.appendChild(element('li', {class: 'note'}, heading));
        problems.forEach(function (problem) {
            list.appendChild(element('li', {class: problem.warning ? 'warning' : 'error'}, problem.text));
        });
    };

    var clearLists = function () {
        document.querySelectorAll('.list textarea').forEach(function (area) { area.value = ''; });
    };

    var openLink = function (text) {
        text = text.trim();
        var hash = text.indexOf('#');
        var setup = page.module.OpenLink(hash >= 0 ? text.slice(hash + 1) : text);
        clearLists();
        fill(setup);
        told(setup.problems, setup.problems.length ? 'Ce lien a des problèmes : les réglages faux n\'ont pas été repris, les listes refusées sont reprises pour être corrigées.' : 'Lien repris.');
        check();
    };

    // A teacher's list as the game reads it: UTF-8 when it is, Windows-1252 otherwise.
    var textOf = function (bytes) {
        try {
            return new TextDecoder('utf-8', {fatal: true}).decode(bytes).replace(/^\uFEFF/, '');
        } catch (error) {
            return new TextDecoder('windows-1252').decode(bytes);
        }
    };

    var openFiles = function (files) {
        var problems = [];
        var opened = [];
        var names = {};
        page.drills.forEach(function (drill) {
            drill.lists.forEach(function (list) { names[list.name.toLowerCase() + '.txt'] = list.name; });
        });
        var reads = Array.prototype.map.call(files, function (file) {
            return file.arrayBuffer().then(function (buffer) { return {file: file, bytes: new Uint8Array(buffer)}; });
        });
        return Promise.all(reads).then(function (read) {
            // The set-up first, so that a list's own file, dropped with it, has the last word.
            read.sort(function (a, b) { return (b.file.name.toLowerCase() === 'reglages.txt') - (a.file.name.toLowerCase() === 'reglages.txt'); });
            read.forEach(function (one) {
                var name = one.file.name.toLowerCase();
                if (name === 'reglages.txt') {
                    var setup = page.module.OpenSetupFile(one.bytes);
                    fill(setup);
                    setup.problems.forEach(function (problem) { problems.push(problem); });
                    opened.push(one.file.name);
                } else if (names[name]) {
                    listArea(names[name]).value = textOf(one.bytes).replace(/\r\n?/g, '\n');
                    opened.push(one.file.name);
                } else {
                    problems.push({warning: true, text: one.file.name + ' : ni REGLAGES.txt ni une liste du jeu (NOMS.txt, VERBES.txt…), non lu'});
                }
            });
            told(problems, opened.length ? 'Repris : ' + opened.join(', ') + '.' : '');
            check();
        });
    };

    var start = function (module) {
        page.module = module;
        page.drills = module.Drills();
        build();
        $('#copier').addEventListener('click', copy);
        $('#imprimer').addEventListener('click', print);
        $('#telecharger').addEventListener('click', download);
        $('#ouvrir').addEventListener('click', function () { openLink($('#lien-ouvert').value); });
        $('#fichiers').addEventListener('change', function (event) { openFiles(event.target.files); });
        document.addEventListener('dragover', function (event) { event.preventDefault(); });
        document.addEventListener('drop', function (event) {
            event.preventDefault();
            if (event.dataTransfer && event.dataTransfer.files.length)
                openFiles(event.dataTransfer.files);
        });
        check();
        document.body.dataset.ready = '1';
    };

    window.TeacherModule().then(start);
})();
